/*
 * Plays a list of sprites on one renderer, adding up frame time in Update and leaving each change
 * of picture to Show, which sends an index past the end back to 0.
 */
#include "world/animation/SpriteAnimator.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace zorva {

using namespace engine;

void SpriteAnimator::Start() {
    sr = GetComponent<SpriteRenderer>();
    Show(startFrame);
}

void SpriteAnimator::Update() {
    if (!playAnimation || !sr || !sr->IsVisible() || sprites.empty() || !(frameTime > 0)) return;
    waitTime += Time::GetDeltaTime();
    if (waitTime < frameTime) return;
    // A long frame may skip pictures: at 0.1 per picture, a wait of 0.25 gives 2 steps and leaves
    // 0.05 for later calls.
    const int steps = math::TruncateToInt(waitTime / frameTime);
    waitTime -= static_cast<float>(steps) * frameTime;
    Show(int64_t{frameIndex} + steps);
}

void SpriteAnimator::Show(int64_t frame) {
    frameIndex = frame >= 0 && frame < std::ssize(sprites) ? static_cast<int>(frame) : 0;
    // A null entry keeps the former picture.
    if (sr && !sprites.empty() && sprites[frameIndex]) sr->sprite = sprites[frameIndex];
}

void SpriteAnimator::Describe(TypeBuilder<SpriteAnimator>& type) {
    type.Base<Behaviour>()
        .Field("sr", &SpriteAnimator::sr)
        .Field("sprites", &SpriteAnimator::sprites)
        .Field("playAnimation", &SpriteAnimator::playAnimation)
        .Field("frameTime", &SpriteAnimator::frameTime)
        .Field("startFrame", &SpriteAnimator::startFrame);
}

}  // namespace zorva
