/*
 * Plays the tweens of one group on a target object, in answer to pointer events or a direct call.
 * Play gathers them in mTweens, sets mActive to their number and hooks OnFinished to each; when
 * the count reaches zero, this component's own onFinished runs. Update watches the same list and
 * turns the target off once no tween is running, provided that they ended in the direction
 * disableWhenFinished asks for. The event handlers check the trigger before they call Play.
 */
#include "ui/widgets/tween/UGUIPlayTween.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/UGUITools.h"

namespace zorva::ui {

using AnimationOrTween::Direction;

// Where onFinished has a valid callback, the receiver and its message are dropped, so that an end
// is not announced in both ways.
void UGUIPlayTween::Awake() {
    if (!eventReceiver || !EventDelegate::IsValid(onFinished)) return;
    eventReceiver = nullptr;
    callWhenFinished.clear();
}

bool UGUIPlayTween::FindTweens() {
    const auto all =
        includeChildren ? Target().GetComponentsInChildren<UGUITweener>() : Target().GetComponents<UGUITweener>();
    mTweens.emplace();
    for (UGUITweener* tween : all) {
        if (tween->tweenGroup == tweenGroup) mTweens->emplace_back(tween);
    }
    // Tells whether the target has tweens of whatever group, so the list can be empty although the
    // result is true.
    return !all.empty();
}

void UGUIPlayTween::Play(bool forward) {
    mActive = 0;
    if (!Target().IsActiveInHierarchy()) {
        if (ifDisabledOnPlay != AnimationOrTween::EnableCondition::EnableThenPlay) return;
        UGUITools::SetActive(&Target(), true);
    }
    if (!FindTweens()) {
        // With no tweens there is no end to wait for, so the target goes off at once.
        if (DisablesTarget()) UGUITools::SetActive(tweenTarget.get(), false);
        return;
    }

    // All are counted first, or one that ends within its first step would pass for the last.
    mActive = static_cast<int>(mTweens->size());
    // Runs over a copy, since a callback may call Play again and replace mTweens during the loop.
    for (const auto& tween : TweenList(*mTweens)) {
        // A tween destroyed in the meantime counts as finished, or mActive would never reach zero.
        // Play(true) with a playDirection of Reverse plays backward, and Play(false) then plays
        // forward.
        tween ? PlayOne(*tween, forward != (playDirection == Direction::Reverse)) : OnFinished();
    }
}

void UGUIPlayTween::PlayOne(UGUITweener& tween, bool forward) {
    const bool toggles = playDirection == Direction::Toggle;
    if (!toggles && (resetOnPlay || (resetIfDisabled && !tween.IsEnabled()))) {
        // The direction has to be set before the reset, because a rewind goes to 1 for a reversed
        // tween and to 0 for a forward one.
        tween.Play(forward);
        tween.ResetToBeginning();
    }
    // Added before the tween starts, so that an end within the very next call is counted too.
    EventDelegate::Add(tween.onFinished, Callback(this, &UGUIPlayTween::OnFinished, "OnFinished"), true);
    toggles ? tween.Toggle() : tween.Play(forward);
}

void UGUIPlayTween::Stop() {
    FindTweens();
    for (const auto& tween : TweenList(*mTweens)) {
        if (tween) tween->ResetToBeginning();
        // The handle is checked again, as the reset may run code that destroys the tween.
        if (tween) tween->SetEnabled(false);
    }
    mActive = 0;
}

void UGUIPlayTween::OnFinished() {
    // With three tweens the count goes 2, 1, 0 and only the last call passes. A call that arrives
    // after Stop takes it to -1 and is ignored, as is an end reached while `current` is set.
    if (--mActive != 0 || current) return;
    const ScopedValue scope(current, this);
    EventDelegate::Execute(onFinished);
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->SendMessage(std::string(callWhenFinished));
    // Cleared even if no message was sent, so the receiver hears of one end at most.
    eventReceiver = nullptr;
}

void UGUIPlayTween::Update() {
    if (!DisablesTarget() || !mTweens) return;
    bool allEndedThatWay = true;
    for (const auto& tween : *mTweens) {
        if (!tween) continue;
        // One running tween is enough to wait; the list stays for the next frame.
        if (tween->IsEnabled()) return;
        allEndedThatWay &= static_cast<int>(tween->GetDirection()) == static_cast<int>(disableWhenFinished);
    }
    // Dropped before the target goes off, so each Play leads to one decision at most.
    mTweens.reset();
    if (allEndedThatWay) UGUITools::SetActive(tweenTarget.get(), false);
}

void UGUIPlayTween::OnClick() {
    if (IsEnabled() && trigger == Trigger::OnClick) Play();
}

void UGUIPlayTween::OnDoubleClick() {
    if (IsEnabled() && trigger == Trigger::OnDoubleClick) Play();
}

void UGUIPlayTween::OnHover(bool isOver) {
    if (isOver != mActivated) OnStateChange(isOver, Trigger::OnHover, Trigger::OnHoverTrue, Trigger::OnHoverFalse);
}

void UGUIPlayTween::OnPress(bool isPressed) {
    OnStateChange(isPressed, Trigger::OnPress, Trigger::OnPressTrue, Trigger::OnPressFalse);
}

void UGUIPlayTween::OnSelect(bool isSelected) {
    OnStateChange(isSelected, Trigger::OnSelect, Trigger::OnSelectTrue, Trigger::OnSelectFalse);
}

void UGUIPlayTween::OnStateChange(bool state, Trigger both, Trigger onTrue, Trigger onFalse) {
    if (!IsEnabled() || (trigger != both && trigger != (state ? onTrue : onFalse))) return;
    // Remembered only for a trigger that answers both changes, since OnHover and OnDragOut use it
    // to tell whether a reverse play is still due.
    mActivated = state && trigger == both;
    Play(state);
}

void UGUIPlayTween::OnDragOver() {
    if (trigger == Trigger::OnHover) OnHover(true);
}

void UGUIPlayTween::OnDragOut() {
    // The exchange clears the flag, so leaving twice plays backward once.
    if (IsEnabled() && std::exchange(mActivated, false)) Play(false);
}

void UGUIPlayTween::CustomHoverListener(engine::GameObject* go, bool) {
    // Moving on to this object or one of its children still counts as being over it; a null `go`
    // counts as having left.
    if (!IsDestroyed() && !(go && go->GetTransform()->IsChildOf(GetTransform()))) OnHover(false);
}

void UGUIPlayTween::Describe(TypeBuilder<UGUIPlayTween>& type) {
    type.Base<Behaviour>()
        .StaticField("current", &current)
        .Field("tweenTarget", &UGUIPlayTween::tweenTarget)
        .Field("tweenGroup", &UGUIPlayTween::tweenGroup)
        .Field("trigger", &UGUIPlayTween::trigger)
        .Field("playDirection", &UGUIPlayTween::playDirection)
        .Field("resetOnPlay", &UGUIPlayTween::resetOnPlay)
        .Field("resetIfDisabled", &UGUIPlayTween::resetIfDisabled)
        .Field("ifDisabledOnPlay", &UGUIPlayTween::ifDisabledOnPlay)
        .Field("disableWhenFinished", &UGUIPlayTween::disableWhenFinished)
        .Field("includeChildren", &UGUIPlayTween::includeChildren)
        .Field("onFinished", &UGUIPlayTween::onFinished)
        .Method("Play", &UGUIPlayTween::Play, {true})
        .Method("Stop", &UGUIPlayTween::Stop);

    // For templates and messages.
    type.Field("eventReceiver", &UGUIPlayTween::eventReceiver).Hidden();
    type.Field("callWhenFinished", &UGUIPlayTween::callWhenFinished).Hidden();
    type.Method("OnClick", &UGUIPlayTween::OnClick).Hidden();
    type.Method("OnDoubleClick", &UGUIPlayTween::OnDoubleClick).Hidden();
    type.Method("OnHover", &UGUIPlayTween::OnHover).Hidden();
    type.Method("OnPress", &UGUIPlayTween::OnPress).Hidden();
    type.Method("OnSelect", &UGUIPlayTween::OnSelect).Hidden();
    type.Method("OnDragOver", &UGUIPlayTween::OnDragOver).Hidden();
    type.Method("OnDragOut", &UGUIPlayTween::OnDragOut).Hidden();
    type.Method("CustomHoverListener", &UGUIPlayTween::CustomHoverListener).Hidden();
    type.Method("OnToggle", [](UGUIPlayTween&) {}).Hidden();
    // Described under the same name that PlayOne gives to its callback.
    type.Method("OnFinished", &UGUIPlayTween::OnFinished).Hidden();
}

}  // namespace zorva::ui
