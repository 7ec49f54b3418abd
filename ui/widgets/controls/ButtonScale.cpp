/*
 * Tweens the target to a multiple of its resting scale, mScale, and not of its current one, so
 * interrupted tweens do not add up. Start records that scale once, and OnDisable puts it back.
 */
#include "ui/widgets/controls/ButtonScale.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/tween/PoseTweens.h"

namespace zorva::ui {

using engine::Vector3;

void ButtonScale::Start() {
    if (std::exchange(mStarted, true)) return;
    if (!tweenTarget) tweenTarget = GetTransform();
    mScale = tweenTarget->GetLocalScale();
}

void ButtonScale::OnDisable() {
    if (!std::exchange(mStarted, false) || !tweenTarget) return;
    tweenTarget->SetLocalScale(mScale);
    // A tween still running would move the scale that was just restored.
    if (auto* tween = tweenTarget->GetComponent<UGUITweenScale>()) tween->SetEnabled(false);
}

void ButtonScale::OnPointerDown(engine::PointerEventData&) {
    // With the default `pressed`, a resting scale of 2 goes to 2.4.
    ScaleBy(pressed + Vector3::One * 0.1f);
}

void ButtonScale::Highlight(bool isOver) {
    _isHighlighted = isOver;
    ScaleBy(isOver ? hover : Vector3::One);
}

void ButtonScale::ScaleBy(Vector3 factors) {
    if (!IsEnabled()) return;
    // OnDisable clears mStarted, so the first scaling after it records the resting scale afresh.
    Start();
    UGUITweenScale::Begin(*tweenTarget->GetGameObject(), duration, Vector3::Scale(mScale, factors))->method =
        TweenMethod::EaseInOut;
}

void ButtonScale::Describe(TypeBuilder<ButtonScale>& type) {
    type.Base<Behaviour>()
        .Field("tweenTarget", &ButtonScale::tweenTarget)
        .Field("hover", &ButtonScale::hover)
        .Field("pressed", &ButtonScale::pressed)
        .Field("duration", &ButtonScale::duration);
}

}  // namespace zorva::ui
