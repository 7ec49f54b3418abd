#pragma once

#include "engine/anim/clips/ClipPlayer.h"

namespace zorva::engine {

/// Plays one of a list of clips at a time, by name, on its object's descendants.
class Animation final : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Animation>& type);

    std::vector<AnimationClip*> GetClips() const;
    /// Stops, and replaces the states.
    void SetClips(const std::vector<AnimationClip*>& values);

    /// One for each clip, in their order.
    const std::vector<std::shared_ptr<ClipState>>& GetStates();
    /// Null when there is no such clip.
    std::shared_ptr<ClipState> GetState(std::string_view name);

    /// Starts the clip in place of any other; one that is playing goes on. "" is the default clip. False without it.
    bool Play(std::string_view name = {});
    /// Also rewinds. The pose stays.
    void Stop();
    /// "" asks about any clip.
    bool IsPlaying(std::string_view name = {}) const;
    /// Poses the transforms for the playing state's time, now.
    void Sample() const;

    /// The default clip, which must be among the others. Null means the first.
    Handle<AnimationClip> clip;
    /// Plays the default clip whenever the component is enabled.
    bool playAutomatically = true;

private:
    void OnEnable() override;
    void Animate() override;

    std::vector<Handle<AnimationClip>> clips;
    std::vector<std::shared_ptr<ClipState>> states;
    std::shared_ptr<ClipState> playing;
};

}  // namespace zorva::engine
