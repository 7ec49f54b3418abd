#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace zorva::engine {

class Graphic;
class Sprite;
class Tween;

/// What a control multiplies its graphic by in each state.
struct StateColors {
    static void Describe(TypeBuilder<StateColors>& type);

    Color normalColor = Color::White;
    Color highlightedColor{0.95f, 0.95f, 0.95f};
    Color pressedColor{0.8f, 0.8f, 0.8f};
    Color selectedColor{0.95f, 0.95f, 0.95f};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.5f};
    /// In unscaled seconds.
    float fadeDuration = 0.1f;
};

/// What a control's image shows in each state; where there is none, its own sprite.
struct StateSprites {
    static void Describe(TypeBuilder<StateSprites>& type);

    Handle<Sprite> highlightedSprite;
    Handle<Sprite> pressedSprite;
    Handle<Sprite> selectedSprite;
    Handle<Sprite> disabledSprite;
};

/// The base of the controls: follows the pointer and the selection, and shows its state on one graphic.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    static void Describe(TypeBuilder<Selectable>& type);

    /// Its own switch.
    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    /// By default the graphic on its own object.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition; }
    void SetTransition(Transition value);
    StateColors GetColors() const { return colors; }
    void SetColors(StateColors value);
    StateSprites GetSpriteState() const { return spriteState; }
    void SetSpriteState(StateSprites value);

    void Select();

    void OnPointerEnter(PointerEventData&) override { Change(isPointerInside, true); }
    void OnPointerExit(PointerEventData&) override { Change(isPointerInside, false); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData&) override { Change(isPointerDown, false); }
    void OnSelect(BaseEventData&) override { Change(isSelected, true); }
    void OnDeselect(BaseEventData&) override { Change(isSelected, false); }
    void OnCanvasGroupChanged() override { ShowState(true); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override { ShowState(false); }

    bool TakesInput() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    struct Look {
        Color tint;
        Sprite* sprite;
    };

    Look CurrentLook() const;
    void Change(bool& flag, bool value);
    void ShowState(bool fade);
    void ShowLook(Look look, float fadeSeconds);
    void ClearLook() { ShowLook({Color::White, nullptr}, 0); }

    Handle<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    StateColors colors;
    StateSprites spriteState;
    std::shared_ptr<Tween> tintFade;
    bool interactable = true;
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool isSelected = false;
};

}  // namespace zorva::engine
