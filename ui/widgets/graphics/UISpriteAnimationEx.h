#pragma once

#include <string>
#include <vector>

#include "ui/widgets/graphics/ImageEx.h"

namespace zorva::ui {

/// Steps the image on its object through the sprites of its atlas whose names share a prefix, in the order of their
/// names and on the unscaled clock.
class UISpriteAnimationEx : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UISpriteAnimationEx>& type);

    /// Asks for the atlas if the image has none yet, and lists the frames once that is there.
    void RebuildSpriteList();
    void Play() { mActive = true; }
    void Pause() { mActive = false; }
    void ResetToBeginning();
    void SetNamePrefix(std::string prefix);

    int frameIndex = 0;

protected:
    void Start() override { RebuildSpriteList(); }
    void Update() override;

private:
    void ListFrames();
    void ShowFrame();

    int mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    /// Whether the image takes each frame's native size.
    bool mSnap = true;
    Handle<ImageEx> mImage;
    double mDelta = 0;
    bool mActive = true;
    bool isAwaitingAtlas = false;
    std::vector<std::string> mSpriteNames;
};

}  // namespace zorva::ui
