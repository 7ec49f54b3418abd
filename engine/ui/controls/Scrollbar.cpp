/*
 * Turns presses and drags along the track into a value, and the value into the handle's place.
 * Places are shares of the track, and the handle takes up `size` of it.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

void Scrollbar::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const auto place = PointerPlace(GetHandleRect(), event);
    if (!place || !TakesInput()) return;
    const bool isOverHandle = IsOverHandle(event);
    // Keeps the grabbed point under the pointer; after a press beside the handle, a drag centres
    // it.
    grabOffset = isOverHandle ? *place - HandleStart() : size / 2;
    if (!isOverHandle) MoveHandleStart(HandleStart() + (*place < HandleStart() ? -size : size));
}

void Scrollbar::OnDrag(PointerEventData& event) {
    const auto place = PointerPlace(GetHandleRect(), event);
    if (place && TakesInput()) MoveHandleStart(*place - grabOffset);
}

void Scrollbar::MoveHandleStart(float place) {
    // The start can only travel 1 - size: with size 0.25, place 0.375 is value 0.5. A full handle
    // has no travel.
    if (size < 1) SetValue(place / (1 - size));
}

float Scrollbar::Constrained(float wanted) const {
    // Fewer than 2 steps leave no gap to divide by, so the value is continuous.
    if (numberOfSteps < 2) return math::Clamp01(wanted);
    const auto gaps = static_cast<float>(numberOfSteps - 1);
    return math::Round(math::Clamp01(wanted) * gaps) / gaps;
}

void Scrollbar::ShowValue() {
    if (RectTransform* handle = GetHandleRect()) Span(*handle, HandleStart(), HandleStart() + size);
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Base<SlidingControl>();
    type.Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize).Stored();
    type.Property("numberOfSteps", &Scrollbar::GetNumberOfSteps, &Scrollbar::SetNumberOfSteps).Stored();
    DescribeValue(type);
}

}  // namespace zorva::engine
