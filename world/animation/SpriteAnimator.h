#pragma once

#include "engine/render/SpriteRenderer.h"

namespace zorva {

/// A flip-book on its object's sprite renderer, which turns only while some camera sees it.
class SpriteAnimator final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<SpriteAnimator>& type);

    Handle<engine::SpriteRenderer> sr;
    std::vector<Handle<engine::Sprite>> sprites;
    bool playAnimation = true;
    float frameTime = 0.1f;
    int startFrame = 0;

private:
    void Start() override;
    void OnEnable() override { Show(startFrame); }
    void Update() override;
    /// A frame that it does not have is the first.
    void Show(int64_t frame);

    float waitTime = 0;
    int frameIndex = 0;
};

}  // namespace zorva
