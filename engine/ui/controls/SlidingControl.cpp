/*
 * Holds one number and translates between places along a track and anchors or pointer positions.
 * Every change of the number passes through Store, which asks the derived control for Constrained,
 * then has it draw with ShowValue, then tells the listeners. Axis and IsReversed absorb the
 * direction, so derived controls deal only with places that grow with the value.
 */
#include "engine/ui/controls/SlidingControl.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace zorva::engine {

void SlidingControl::OnEnable() {
    Selectable::OnEnable();
    // Draws what was changed while the control was inactive, when neither Store nor ChangeLook did
    // so.
    ShowValue();
}

void SlidingControl::Store(float newValue, bool notify) {
    if (std::isnan(newValue)) return;
    // A template may give the limits after the value; its copies apply them.
    if (GetGameObject()->IsTemplate()) {
        value = newValue;
    } else if (Assign(value, Constrained(newValue))) {
        // The comparison used the constrained number, so dragging on past an end neither draws nor
        // notifies. Drawing comes first, so listeners find the handle in its new place.
        if (GetGameObject()->IsActiveInHierarchy()) ShowValue();
        if (notify) onValueChanged.Invoke(value);
    }
}

int SlidingControl::Axis() const {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool SlidingControl::IsReversed() const {
    // BottomToTop counts as unreversed because y grows upwards.
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

void SlidingControl::Span(RectTransform& part, float from, float to) const {
    Vector2 min = Vector2::Zero;
    Vector2 max = Vector2::One;
    // From 0 to 0.25 in RightToLeft gives anchors 0.75 to 1; the other axis keeps 0 to 1.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

std::optional<float> SlidingControl::PointerPlace(const RectTransform* part, const PointerEventData& event) const {
    const RectTransform* track = part ? RectTransform::Of(part->GetParent()) : nullptr;
    if (!track || track->GetRect().Size()[Axis()] <= 0) return std::nullopt;
    const auto point =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, event.position, event.GetPressEventCamera());
    if (!point) return std::nullopt;
    // On a track from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // The result is not clamped.
    const float place = (*point - track->GetRect().Min())[Axis()] / track->GetRect().Size()[Axis()];
    return IsReversed() ? 1 - place : place;
}

bool SlidingControl::IsOverHandle(const PointerEventData& event) const {
    return handleRect &&
           RectTransformUtility::RectangleContainsScreenPoint(*handleRect, event.position, event.GetPressEventCamera());
}

void SlidingControl::Describe(TypeBuilder<SlidingControl>& type) {
    type.Base<Selectable>().Method("SetValueWithoutNotify", &SlidingControl::SetValueWithoutNotify);
    type.Property("handleRect", &SlidingControl::GetHandleRect, &SlidingControl::SetHandleRect).Stored();
    type.Property("direction", &SlidingControl::GetDirection, &SlidingControl::SetDirection).Stored();
}

}  // namespace zorva::engine
