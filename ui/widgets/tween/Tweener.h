#pragma once

#include <functional>

#include "ui/widgets/tween/TweenMotion.h"

namespace zorva::ui {

/// A tween without a component, which its owner advances by hand.
class Tweener : public TweenMotion {
public:
    void Play(bool forward) { SetForward(forward); }
    void Toggle() { ToggleDirection(); }

    void ResetToBeginning() {
        RewindFactor();
        Sample(false);
    }

    /// A Once tween that has ended goes on reporting its end.
    void Update(float deltaTime) { Sample(Advance(deltaTime)); }

    /// Gets the eased factor and whether the tween is finished.
    std::function<void(float, bool)> OnUpdate;

private:
    void Sample(bool isFinished) const {
        if (OnUpdate) OnUpdate(EaseFactor(method, GetTweenFactor()), isFinished);
    }
};

}  // namespace zorva::ui
