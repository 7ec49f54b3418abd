/*
 * Converts between a value within two limits and a place along a track, in both directions:
 * pointer events become values, and values become anchors for the handle and the fill.
 * OnPointerDown sets grabOffset, and each later OnDrag subtracts it, so a drag relies on the press
 * before it.
 */
#include "engine/ui/controls/Slider.h"

#include "base/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"

namespace zorva::engine {

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const auto grabbed = IsOverHandle(event) ? PointerPlace(GetHandleRect(), event) : std::nullopt;
    // Keeps the handle from jumping to the pointer: at 0.5 and grabbed at 0.53 the offset is 0.03,
    // so a drag to 0.73 gives 0.7.
    grabOffset = grabbed ? *grabbed - GetNormalizedValue() : 0;
    if (!grabbed) OnDrag(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!TakesInput()) return;
    const auto place = PointerPlace(GetHandleRect() ? GetHandleRect() : GetFillRect(), event);
    // The place may lie outside 0..1 when the pointer is past an end; Constrained brings the value
    // back within the limits.
    if (place) SetNormalizedValue(*place - grabOffset);
}

float Slider::Constrained(float wanted) const {
    const float limited = math::Clamp(wanted, minValue, maxValue);
    return wholeNumbers ? math::Round(limited) : limited;
}

void Slider::ShowValue() {
    const float place = GetNormalizedValue();
    if (RectTransform* handle = GetHandleRect()) Span(*handle, place, place);
    if (!fillRect) return;
    auto* image = fillRect->GetComponent<Image>();
    const bool isFilled = image && image->GetImageType() == ImageType::Filled;
    if (isFilled) image->SetFillAmount(place);
    // A filled image spans the whole track, since its fill amount already shows the share; at
    // 0.25, doing both would show a quarter of a quarter.
    Span(*fillRect, 0, isFilled ? 1 : place);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<SlidingControl>().Property("normalizedValue", &Slider::GetNormalizedValue, &Slider::SetNormalizedValue);
    type.Property("fillRect", &Slider::GetFillRect, &Slider::SetFillRect).Stored();
    type.Property("minValue", &Slider::GetMinValue, &Slider::SetMinValue).Stored();
    type.Property("maxValue", &Slider::GetMaxValue, &Slider::SetMaxValue).Stored();
    type.Property("wholeNumbers", &Slider::GetWholeNumbers, &Slider::SetWholeNumbers).Stored();
    // Comes after the limits: with the default maximum of 1, a value of 7 would be cut to 1 before
    // a maximum of 10 arrived.
    DescribeValue(type);
}

}  // namespace zorva::engine
