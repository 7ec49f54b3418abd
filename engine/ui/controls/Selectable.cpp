/*
 * Turns pointer, selection and interactability flags into a single look and applies it to one
 * target graphic, either as a tint on its canvas renderer or as an override sprite. The event
 * handlers go through Change, which calls ShowState when a flag really changes; ShowState picks
 * the look with CurrentLook and hands it to ShowLook. ShowLook reaches only the current graphic by
 * the current transition, so whatever replaces either of them has to clear the old look first.
 * While the component is not active and enabled ShowState does nothing, and OnEnable catches up.
 */
#include "engine/ui/controls/Selectable.h"

#include "base/TypeBuilder.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"

namespace zorva::engine {

void Selectable::SetInteractable(bool value) {
    EventSystem* events = EventSystem::Current();
    // The selection is given up first, so OnDeselect runs before the switch changes.
    if (!value && events && events->GetSelected() == GetGameObject()) events->SetSelected(nullptr);
    Change(interactable, value);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(*GetTransform()).interactable;
}

Graphic* Selectable::GetTargetGraphic() const {
    return targetGraphic.get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Runs while targetGraphic still points at the old graphic, which would otherwise keep its
    // last tint or sprite.
    if (IsActiveAndEnabled()) ClearLook();
    targetGraphic = graphic;
    ShowState(false);
}

void Selectable::SetTransition(Transition value) {
    // Clears under the old transition, because ShowLook takes back a tint only in ColorTint and a
    // sprite only in SpriteSwap.
    if (IsActiveAndEnabled()) ClearLook();
    transition = value;
    ShowState(false);
}

void Selectable::SetColors(StateColors value) {
    colors = value;
    ShowState(false);
}

void Selectable::SetSpriteState(StateSprites value) {
    spriteState = std::move(value);
    ShowState(false);
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // The flag is set even when the control is not interactable. CurrentLook tests that first, so
    // the control still looks disabled, but it looks pressed if it becomes interactable during the
    // press.
    Change(isPointerDown, true);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    const EventSystem* events = EventSystem::Current();
    // Asked anew, since OnDisable cleared the flag and SetSelected sends no OnSelect for an object
    // that is already selected.
    isSelected = events && events->GetSelected() == GetGameObject();
    ShowState(false);
}

void Selectable::OnDisable() {
    // Written directly and not through Change, so that no fade starts on a control that is going
    // away; ClearLook then resets the graphic at once.
    isPointerInside = isPointerDown = isSelected = false;
    ClearLook();
}

// The order of the tests is the priority: a control that is both selected and under the pointer
// gets selectedColor, not highlightedColor.
Selectable::Look Selectable::CurrentLook() const {
    if (!IsInteractable()) return {colors.disabledColor, spriteState.disabledSprite.get()};
    if (isPointerDown) return {colors.pressedColor, spriteState.pressedSprite.get()};
    if (isSelected) return {colors.selectedColor, spriteState.selectedSprite.get()};
    if (isPointerInside) return {colors.highlightedColor, spriteState.highlightedSprite.get()};
    return {colors.normalColor, nullptr};
}

void Selectable::Change(bool& flag, bool value) {
    if (Assign(flag, value)) ShowState(true);
}

void Selectable::ShowState(bool fade) {
    if (IsActiveAndEnabled()) ShowLook(CurrentLook(), fade ? colors.fadeDuration : 0);
}

void Selectable::ShowLook(Look look, float fadeSeconds) {
    // A running fade must end before any early return below, or it would go on writing its colour
    // over the new look.
    if (tintFade) std::exchange(tintFade, nullptr)->Kill();
    if (!targetGraphic) return;
    if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(targetGraphic.get())) image->SetOverrideSprite(look.sprite);
    } else if (transition == Transition::ColorTint) {
        CanvasRenderer* renderer = targetGraphic->GetComponent<CanvasRenderer>();
        if (!renderer || renderer->GetColor().Equals(look.tint)) return;
        if (fadeSeconds <= 0) return renderer->SetColor(look.tint);
        tintFade = Tweens::Tint(*renderer, look.tint, fadeSeconds);
        tintFade->ease = Ease::Linear;
        // The independent update lets the fade run in unscaled time, which is how fadeDuration is
        // measured.
        tintFade->isIndependentUpdate = tintFade->isOwnedByComponent = true;
    }
}

void StateColors::Describe(TypeBuilder<StateColors>& type) {
    type.Constructor<>()
        .Field("normalColor", &StateColors::normalColor)
        .Field("highlightedColor", &StateColors::highlightedColor)
        .Field("pressedColor", &StateColors::pressedColor)
        .Field("selectedColor", &StateColors::selectedColor)
        .Field("disabledColor", &StateColors::disabledColor)
        .Field("fadeDuration", &StateColors::fadeDuration);
}

void StateSprites::Describe(TypeBuilder<StateSprites>& type) {
    type.Constructor<>()
        .Field("highlightedSprite", &StateSprites::highlightedSprite)
        .Field("pressedSprite", &StateSprites::pressedSprite)
        .Field("selectedSprite", &StateSprites::selectedSprite)
        .Field("disabledSprite", &StateSprites::disabledSprite);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Base<UIBehaviour>()
        .Method("IsInteractable", &Selectable::IsInteractable)
        .Method("Select", &Selectable::Select);
    // Stores the control's own switch only; the state that includes the canvas groups is offered
    // as the method IsInteractable.
    type.Property("interactable", &Selectable::GetInteractable, &Selectable::SetInteractable).Stored();
    type.Property("targetGraphic", &Selectable::GetTargetGraphic, &Selectable::SetTargetGraphic).Stored();
    type.Property("transition", &Selectable::GetTransition, &Selectable::SetTransition).Stored();
    type.Property("colors", &Selectable::GetColors, &Selectable::SetColors).Stored();
    type.Property("spriteState", &Selectable::GetSpriteState, &Selectable::SetSpriteState).Stored();
}

}  // namespace zorva::engine
