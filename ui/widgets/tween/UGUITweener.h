#pragma once

#include "ui/widgets/controls/EventDelegate.h"
#include "ui/widgets/tween/TweenMotion.h"

namespace zorva::engine {
class AnimationCurve;
}

namespace zorva::ui {

namespace AnimationOrTween {
enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };
}

/// The base of the components that animate one value of their object. It runs while it is enabled; a Once tween
/// disables itself at its end and then runs its finish callbacks, which may play, begin or destroy it.
class UGUITweener : public engine::Behaviour, public TweenMotion {
public:
    static void Describe(TypeBuilder<UGUITweener>& type);

    UGUITweener();

    /// Resets and starts the object's first tween of that kind in group 0, adding one when there is none. Its callbacks
    /// are dropped; its method and end values stay. Null, with an error logged, when the kind is abstract.
    template <class T>
    static T* Begin(engine::GameObject& go, float duration, float delay = 0);

    AnimationOrTween::Direction GetDirection() const;

    /// Goes on from where it is, with one step at once.
    virtual void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    /// To the start of its present direction.
    void ResetToBeginning();
    /// Shows the end of a running tween and stops it, without callbacks.
    void Finish();
    /// Shows the value for a factor.
    void Sample(float factor, bool isFinished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void SetOnFinished(Callback callback) { EventDelegate::Set(onFinished, std::move(callback)); }
    void SetOnFinished(EventDelegatePtr entry) { EventDelegate::Set(onFinished, std::move(entry)); }
    void AddOnFinished(Callback callback) { EventDelegate::Add(onFinished, std::move(callback)); }
    void AddOnFinished(const EventDelegate& entry) { EventDelegate::Add(onFinished, entry); }
    /// Also from among the callbacks that are running.
    void RemoveOnFinished(const EventDelegate& entry);

    /// The tween whose finish callbacks are running.
    static inline Handle<UGUITweener> current;

    /// Applied to the eased factor; may be null.
    std::shared_ptr<engine::AnimationCurve> animationCurve;
    bool ignoreTimeScale = true;
    /// Waited anew whenever the tween is enabled.
    float delay = 0;
    bool steeperCurves = false;
    int tweenGroup = 0;
    bool useFixedUpdate = false;
    EventDelegateList onFinished = EventDelegate::NewList();
    /// After the callbacks, it gets the message `callWhenFinished` with this tween.
    Handle<engine::GameObject> eventReceiver;
    std::string callWhenFinished;
    float timeScale = 1;

protected:
    void Start() override { DoUpdate(); }
    void OnDisable() override { mStarted = false; }
    void OnDestroy() override { EventDelegate::ReleaseAll(onFinished); }

    /// Writes the value for an eased factor.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    /// For the kinds' own Begin, once the end values are set.
    void FinishIfInstant();

private:
    void Update() override;
    void FixedUpdate() override;
    void DoUpdate();
    void DeliverFinish();
    void RunFinishCallbacks();
    void StartOver(float newDuration, float newDelay);
    static void ReportAbstractKind(engine::GameObject& go, const std::type_info& kind);

    bool mStarted = false;
    double mStartTime = 0;
    /// The callbacks while they run; those that they add go to `onFinished`.
    EventDelegateList mTemp;
};

template <class T>
T* UGUITweener::Begin(engine::GameObject& go, float duration, float delay) {
    T* tween = nullptr;
    for (T* candidate : go.GetComponents<T>()) {
        if (!tween && candidate->tweenGroup == 0) tween = candidate;
    }
    if constexpr (!std::is_abstract_v<T>) {
        if (!tween) tween = go.AddComponent<T>();
    }
    tween ? static_cast<UGUITweener*>(tween)->StartOver(duration, delay) : ReportAbstractKind(go, typeid(T));
    return tween;
}

/// A tween between two values. `Self` has GetValue and SetValue for the value on the object.
template <class Self, class T>
class RangeTween : public UGUITweener {
public:
    void SetStartToCurrentValue() override { from = AsSelf().GetValue(); }
    void SetEndToCurrentValue() override { to = AsSelf().GetValue(); }
    void SetCurrentValueToStart() { AsSelf().SetValue(from); }
    void SetCurrentValueToEnd() { AsSelf().SetValue(to); }

    /// From the present value. Without a positive duration it ends at once, and runs no callbacks.
    static Self* Begin(engine::GameObject& go, float duration, T end) {
        return UGUITweener::Begin<Self>(go, duration)->HeadFor(end);
    }

    T from;
    T to;

protected:
    explicit RangeTween(T both) : from(both), to(both) {}

    Self* HeadFor(T end) {
        SetStartToCurrentValue();
        to = end;
        FinishIfInstant();
        return &AsSelf();
    }

    static void DescribeRange(TypeBuilder<Self>& type) {
        type.template Base<UGUITweener>()
            .Field("from", &Self::from)
            .Field("to", &Self::to)
            .Method("SetCurrentValueToStart", &Self::SetCurrentValueToStart)
            .Method("SetCurrentValueToEnd", &Self::SetCurrentValueToEnd);
    }

    /// Lists the value as "value" and under its own name.
    template <class Getter, class Setter>
    static void DescribeValue(TypeBuilder<Self>& type, std::string_view name, Getter get, Setter set) {
        DescribeRange(type);
        type.Property("value", get, set).Property(name, get, set);
    }

private:
    Self& AsSelf() { return static_cast<Self&>(*this); }
};

}  // namespace zorva::ui
