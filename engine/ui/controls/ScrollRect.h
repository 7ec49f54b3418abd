#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

class Scrollbar;

/// The scroll view: moves its content behind a viewport by drag, wheel and scrollbars. The content moves before the
/// LateUpdate pass, on the unscaled clock. Content that is smaller than the view rests where its pivot says.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    /// What happens at the content's ends: nothing, it springs back, or it stops.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Describe(TypeBuilder<ScrollRect>& type);

    /// The viewport, or else its own rectangle.
    RectTransform& GetViewRect() const;
    /// In the view's space; never less than the view's size.
    Vector2 GetContentSize() const;

    /// 0 shows the left or the bottom end, 1 the right or the top end.
    float GetNormalized(int axis) const;
    void SetNormalized(int axis, float value);
    Vector2 GetNormalizedPosition() const { return {GetNormalized(0), GetNormalized(1)}; }
    void SetNormalizedPosition(Vector2 value);

    void StopMovement() { velocity = Vector2::Zero; }
    bool IsDragging() const { return isDragging; }

    void OnInitializePotentialDrag(PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(PointerEventData& event) override;
    /// Goes on from wherever someone else has put the content since the last step.
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Roughly the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units per notch of the wheel.
    float scrollSensitivity = 40;
    /// In units per second.
    Vector2 velocity;

    /// With the normalized position, at most once a frame, when the content or the view has moved or changed size.
    UIEvent<Vector2> onValueChanged;

protected:
    void OnDisable() override;

private:
    /// How far the content reaches past the view's minimum and maximum edges; negative where it leaves a gap.
    struct Overhang {
        Vector2 belowMin;
        Vector2 aboveMax;

        Vector2 Total() const { return belowMin + aboveMax; }
        bool operator==(const Overhang&) const = default;
    };

    void Update() override;
    void LateUpdate() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Scrollbar* ScrollbarOf(int axis) const;
    Overhang MeasureOverhang() const;
    /// The move that would close the gaps, were the content first moved by `shift`.
    Vector2 Correction(Vector2 shift = {}) const;
    void MoveContent(Vector2 shift);
    void Coast(float seconds);
    void FollowScrollbars();
    void ShowOnScrollbars();

    Vector2 pointerStart;
    Vector2 contentStart;
    Vector2 positionAfterDrag;
    /// How far the pointer has moved the content in this frame.
    Vector2 dragged;
    Overhang reported;
    /// What the scrollbars were last given: another value is the user's doing.
    std::optional<float> barValues[2];
    int dragPointerId = 0;
    bool isDragging = false;
};

}  // namespace zorva::engine
