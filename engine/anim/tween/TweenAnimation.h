#pragma once

#include <vector>

#include "engine/anim/tween/Tween.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// A tween of its own object that is set up in a template. It makes the tween when it wakes and keeps it for playing
/// again; changed settings count from the next `Restart(true)`.
class TweenAnimation final : public Behaviour {
public:
    enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, Tint, Fade };

    static void Describe(TypeBuilder<TweenAnimation>& type);

    /// Made anew if there is none or it was killed.
    Tween& GetTween();

    void Play() { GetTween().Play(); }
    void Pause() { GetTween().Pause(); }
    void Rewind() { GetTween().Rewind(); }
    void Complete() { GetTween().Complete(); }
    /// Plays from the value at which it first started, or with `fromHere` from the present one.
    void Restart(bool fromHere = false);
    void Kill();

    Kind kind = Kind::Move;
    Vector3 endValue;
    /// For Tint; Fade takes its alpha.
    Color endColor = Color::White;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isSpeedBased = false;
    bool isIndependentUpdate = false;
    bool autoPlay = true;
    std::vector<Callback> onComplete;

protected:
    void Awake() override;
    void OnDestroy() override { Kill(); }

private:
    TweenPtr MakeTween() const;
    EngineObject& ColoredPart() const;
    void ReportCompletion();

    TweenPtr tween;
};

}  // namespace zorva::engine
