#include "ui/widgets/tween/UGUITweener.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Time.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/UGUITools.h"

namespace zorva::ui {
namespace {

using engine::Time;

std::shared_ptr<engine::AnimationCurve> IdentityCurve() {
    return std::make_shared<engine::AnimationCurve>(std::vector<engine::Keyframe>{{0, 0, 0, 1}, {1, 1, 1, 0}});
}

}  // namespace

UGUITweener::UGUITweener() : animationCurve(IdentityCurve()) {}

AnimationOrTween::Direction UGUITweener::GetDirection() const {
    return GetAmountPerDelta() < 0 ? AnimationOrTween::Direction::Reverse : AnimationOrTween::Direction::Forward;
}

void UGUITweener::Play(bool forward) {
    SetForward(forward);
    if (!IsEnabled()) {
        SetEnabled(true);
        mStarted = false;
    }
    DoUpdate();
}

void UGUITweener::Toggle() {
    ToggleDirection();
    SetEnabled(true);
}

void UGUITweener::ResetToBeginning() {
    mStarted = false;
    RewindFactor();
    Sample(GetTweenFactor(), false);
}

void UGUITweener::Finish() {
    if (!IsEnabled()) return;
    Sample(IsReversed() ? 0 : 1, true);
    SetEnabled(false);
}

void UGUITweener::FinishIfInstant() {
    if (duration <= 0) Finish();
}

void UGUITweener::Sample(float factor, bool isFinished) {
    const float eased = EaseFactor(method, factor, steeperCurves);
    OnUpdate(animationCurve ? animationCurve->Evaluate(eased) : eased, isFinished);
}

void UGUITweener::RemoveOnFinished(const EventDelegate& entry) {
    const EventDelegate wanted = entry;  // Removing the entry may delete it.
    if (const Callback& function = wanted.GetCallback()) {
        // Once the function is found in one list, a merely equal entry in the other is someone else's.
        const bool wasWaiting = EventDelegate::Remove(onFinished, function);
        if (EventDelegate::Remove(mTemp, function) || wasWaiting) return;
    }
    EventDelegate::Remove(onFinished, wanted);
    EventDelegate::Remove(mTemp, wanted);
}

void UGUITweener::Update() {
    if (!useFixedUpdate) DoUpdate();
}

void UGUITweener::FixedUpdate() {
    if (useFixedUpdate) DoUpdate();
}

void UGUITweener::DoUpdate() {
    const bool isScaled = !ignoreTimeScale || useFixedUpdate;
    const double now = isScaled ? Time::GetTimeAsDouble() : Time::GetUnscaledTimeAsDouble();
    float seconds = isScaled ? Time::GetDeltaTime() : Time::GetUnscaledDeltaTime();
    if (!std::exchange(mStarted, true)) {
        mStartTime = now + delay;
        seconds = 0;
    }
    if (now < mStartTime) return;

    const bool isFinished = Advance(seconds * timeScale);
    Sample(GetTweenFactor(), isFinished);
    if (!isFinished) return;
    SetEnabled(false);
    if (current != this) DeliverFinish();
}

void UGUITweener::DeliverFinish() {
    const ScopedValue scope(current, this);
    if (onFinished && !onFinished->empty() && !mTemp) RunFinishCallbacks();
    if (eventReceiver && !callWhenFinished.empty()) eventReceiver->SendMessage(std::string(callWhenFinished), this);
}

void UGUITweener::RunFinishCallbacks() {
    mTemp = std::exchange(onFinished, EventDelegate::NewList());
    EventDelegate::Execute(mTemp);
    const EventDelegateList finished = std::exchange(mTemp, nullptr);
    for (const EventDelegatePtr& entry : *finished) {
        if (entry && !entry->oneShot) EventDelegate::Add(onFinished, *entry, false);
    }
}

void UGUITweener::StartOver(float newDuration, float newDelay) {
    mStarted = false;
    duration = newDuration;
    delay = newDelay;
    style = TweenStyle::Once;
    SetForward(true);
    RewindFactor();
    animationCurve = IdentityCurve();
    eventReceiver = nullptr;
    callWhenFinished.clear();
    if (onFinished) onFinished->clear();
    if (mTemp) mTemp->clear();
    SetEnabled(true);
}

void UGUITweener::ReportAbstractKind(engine::GameObject& go, const std::type_info& kind) {
    engine::Console::LogError(fmt::format("Unable to add {} to {}", ClassName(kind), UGUITools::GetHierarchy(&go)));
}

void UGUITweener::Describe(TypeBuilder<UGUITweener>& type) {
    type.Base<Behaviour>()
        .StaticField("current", &current)
        .StaticMethod("Begin", &Begin<UGUITweener>, {0})
        .Named("go", "duration", "delay")
        .Field("method", &UGUITweener::method)
        .Field("style", &UGUITweener::style)
        .Field("animationCurve", &UGUITweener::animationCurve)
        .Field("ignoreTimeScale", &UGUITweener::ignoreTimeScale)
        .Field("delay", &UGUITweener::delay)
        .Field("duration", &UGUITweener::duration)
        .Field("steeperCurves", &UGUITweener::steeperCurves)
        .Field("tweenGroup", &UGUITweener::tweenGroup)
        .Field("useFixedUpdate", &UGUITweener::useFixedUpdate)
        .Field("onFinished", &UGUITweener::onFinished)
        .Field("eventReceiver", &UGUITweener::eventReceiver)
        .Field("callWhenFinished", &UGUITweener::callWhenFinished)
        .Field("timeScale", &UGUITweener::timeScale)
        .Property("amountPerDelta", &UGUITweener::GetAmountPerDelta)
        .Property("tweenFactor", &UGUITweener::GetTweenFactor, &UGUITweener::SetTweenFactor)
        .Property("direction", &UGUITweener::GetDirection)
        .Method("SetOnFinished", Overload<Callback>(&UGUITweener::SetOnFinished))
        .Named("callback")
        .Method("SetOnFinished", Overload<EventDelegatePtr>(&UGUITweener::SetOnFinished))
        .Named("entry")
        .Method("AddOnFinished", Overload<Callback>(&UGUITweener::AddOnFinished))
        .Named("callback")
        .Method("AddOnFinished", Overload<const EventDelegate&>(&UGUITweener::AddOnFinished))
        .Named("entry")
        .Method("RemoveOnFinished", &UGUITweener::RemoveOnFinished)
        .Named("entry")
        .Method("Finish", &UGUITweener::Finish)
        .Method("Sample", &UGUITweener::Sample)
        .Named("factor", "isFinished")
        .Method("Play", &UGUITweener::Play, {true})
        .Named("forward")
        .Method("PlayForward", &UGUITweener::PlayForward)
        .Method("PlayReverse", &UGUITweener::PlayReverse)
        .Method("ResetToBeginning", &UGUITweener::ResetToBeginning)
        .Method("Toggle", &UGUITweener::Toggle)
        .Method("SetStartToCurrentValue", &UGUITweener::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &UGUITweener::SetEndToCurrentValue);
}

}  // namespace zorva::ui
