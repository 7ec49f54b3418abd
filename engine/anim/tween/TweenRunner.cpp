/*
 * Moves the registered tweens in three phases of the frame, each pass taking those of its own
 * update type. Killed tweens stay in the list until the sweep after the late pass, so indexes hold
 * while a pass runs.
 */
#include "engine/anim/tween/TweenRunner.h"

#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/Time.h"

namespace zorva::engine {

TweenRunner::TweenRunner() {
    Engine::Current().At(FramePhase::Physics).Add([this] { Run(UpdateType::Fixed); });
    Engine::Current().At(FramePhase::Animation).Add([this] { Run(UpdateType::Normal); });
    Engine::Current().At(FramePhase::PreRender).Add([this] {
        Run(UpdateType::Late);
        Sweep();
    });
}

std::vector<TweenPtr> TweenRunner::GetTweens() const {
    std::vector<TweenPtr> running = tweens;
    std::erase_if(running, IsFinishedWith);
    return running;
}

void TweenRunner::Sweep() {
    for (size_t i = 0; i < tweens.size(); ++i) {
        // A caller may still hold the tween, so a ValueTween lets go of its setter and what that
        // captured.
        if (tweens[i]->isKilled) tweens[i]->Release();
    }
    std::erase_if(tweens, IsFinishedWith);
}

void TweenRunner::Run(UpdateType pass) {
    const float scaled = Time::GetDeltaTime() * timeScale;
    // In the fixed pass even independent tweens take the scaled step.
    const float unscaled = pass == UpdateType::Fixed ? scaled : Time::GetUnscaledDeltaTime() * timeScale;
    // By index, since a callback may make tweens.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the tween and not to the list's slot, so it stays valid when the list grows.
        Tween& tween = *tweens[i];
        if (tween.updateType != pass || tween.isInSequence || !tween.CheckAlive() || !tween.isPlaying) continue;
        try {
            tween.Advance(tween.isIndependentUpdate ? unscaled : scaled);
        } catch (const std::exception& error) {
            Console::LogException(error, "A tween");
            // Left alive, it could throw again in the next pass.
            tween.Kill();
        }
    }
}

}  // namespace zorva::engine
