#pragma once

#include <optional>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

/// The way in which a value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a slider and a scrollbar share: a number that is set by dragging a handle along the handle's parent.
class SlidingControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<SlidingControl>& type);

    float GetValue() const { return value; }
    /// Listeners run when the value changes. NaN is ignored.
    void SetValue(float newValue) { Store(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Store(newValue, false); }

    RectTransform* GetHandleRect() const { return handleRect.get(); }
    void SetHandleRect(RectTransform* rect) { ChangeLook(handleRect, rect); }
    SlideDirection GetDirection() const { return direction; }
    void SetDirection(SlideDirection newDirection) { ChangeLook(direction, newDirection); }

    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }

    UIEvent<float> onValueChanged;

protected:
    /// Lists the value and its event, which a copy must get after the members that limit the value.
    template <class T>
    static void DescribeValue(TypeBuilder<T>& type) {
        type.Property("value", &T::GetValue, &T::SetValue).Stored().Field("onValueChanged", &T::onValueChanged);
    }

    void OnEnable() override;

    /// The nearest value that the control can have.
    virtual float Constrained(float wanted) const = 0;
    virtual void ShowValue() = 0;

    template <class Field, class Given>
    void ChangeLook(Field& field, const Given& given) {
        if (Assign(field, given) && IsActiveAndEnabled()) ShowValue();
    }
    template <class Field>
    void ChangeLimit(Field& field, Field given) {
        ChangeLook(field, given);
        SetValue(value);
    }

    // Places along the track run from 0, at the end of the least value, to 1.

    /// Anchors a part to that stretch of its parent, and across the whole of it.
    void Span(RectTransform& part, float from, float to) const;
    /// Where the pointer is along the parent of `part`; nothing when that has no length.
    std::optional<float> PointerPlace(const RectTransform* part, const PointerEventData& event) const;
    bool IsOverHandle(const PointerEventData& event) const;

    /// From the place that the value stands for to the place where the pointer took hold of the handle.
    float grabOffset = 0;

private:
    void Store(float newValue, bool notify);
    int Axis() const;
    bool IsReversed() const;

    Handle<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float value = 0;
};

}  // namespace zorva::engine
