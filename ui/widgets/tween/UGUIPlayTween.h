#pragma once

#include "ui/widgets/tween/UGUITweener.h"

namespace zorva::ui {

namespace AnimationOrTween {

// clang-format off
enum class Trigger {
    OnClick, OnHover, OnPress, OnHoverTrue, OnHoverFalse, OnPressTrue, OnPressFalse,
    OnActivate, OnActivateTrue, OnActivateFalse, OnDoubleClick, OnSelect, OnSelectTrue, OnSelectFalse, Manual
};
// clang-format on
/// What to do with an inactive target. IgnoreDisabledState is the same as DoNothing.
enum class EnableCondition { DoNothing, EnableThenPlay, IgnoreDisabledState };
enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

}  // namespace AnimationOrTween

/// Plays one group of an object's tweens together, reports when all have ended, and can then deactivate the object.
class UGUIPlayTween : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<UGUIPlayTween>& type);

    void Play(bool forward = true);
    /// Puts the tweens back to their beginning.
    void Stop();

    // The triggers. Pointer events do not call them: they come as messages or calls.
    void OnClick();
    void OnDoubleClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool isSelected);
    void OnDragOver();
    void OnDragOut();
    /// Ends the hover unless `go` is this object or lies below it.
    void CustomHoverListener(engine::GameObject* go, bool isOver);

    /// The player whose finish callbacks are running. Another that ends meanwhile runs none.
    static inline Handle<UGUIPlayTween> current;

    /// By default its own object.
    Handle<engine::GameObject> tweenTarget;
    int tweenGroup = 0;
    AnimationOrTween::Trigger trigger = AnimationOrTween::Trigger::OnClick;
    AnimationOrTween::Direction playDirection = AnimationOrTween::Direction::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    AnimationOrTween::EnableCondition ifDisabledOnPlay = AnimationOrTween::EnableCondition::DoNothing;
    AnimationOrTween::DisableCondition disableWhenFinished = AnimationOrTween::DisableCondition::DoNotDisable;
    bool includeChildren = false;
    EventDelegateList onFinished = EventDelegate::NewList();
    /// It gets the message `callWhenFinished`, once.
    Handle<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

protected:
    void Awake() override;
    void Start() override { tweenTarget = &Target(); }
    void OnDestroy() override { EventDelegate::ReleaseAll(onFinished); }

private:
    using Trigger = AnimationOrTween::Trigger;
    using TweenList = std::vector<Handle<UGUITweener>>;

    void Update() override;
    engine::GameObject& Target() const { return tweenTarget ? *tweenTarget : *GetGameObject(); }
    bool DisablesTarget() const { return disableWhenFinished != AnimationOrTween::DisableCondition::DoNotDisable; }
    /// Keeps the group's tweens in `mTweens`, and tells whether the target has tweens of any group.
    bool FindTweens();
    void PlayOne(UGUITweener& tween, bool forward);
    /// For a trigger that reacts to both changes of a state, and its two one-sided forms.
    void OnStateChange(bool state, Trigger both, Trigger onTrue, Trigger onFalse);
    void OnFinished();

    /// Nothing unless the end of a play is still to be looked at.
    std::optional<TweenList> mTweens;
    int mActive = 0;
    bool mActivated = false;
};

}  // namespace zorva::ui
