#pragma once

#include "engine/ui/controls/SlidingControl.h"

namespace zorva::engine {

/// A number between two limits, shown by a handle, a fill or both. A press beside the handle moves it there.
class Slider : public SlidingControl {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float GetMinValue() const { return minValue; }
    void SetMinValue(float limit) { ChangeLimit(minValue, limit); }
    float GetMaxValue() const { return maxValue; }
    void SetMaxValue(float limit) { ChangeLimit(maxValue, limit); }
    bool GetWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole) { ChangeLimit(wholeNumbers, whole); }

    /// The value as 0..1 between the limits.
    float GetNormalizedValue() const { return math::InverseLerp(minValue, maxValue, GetValue()); }
    void SetNormalizedValue(float fraction) { SetValue(math::Lerp(minValue, maxValue, fraction)); }

    /// It is stretched up to the value; one with a filled image gets that fill amount instead.
    RectTransform* GetFillRect() const { return fillRect.get(); }
    void SetFillRect(RectTransform* rect) { ChangeLook(fillRect, rect); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    float Constrained(float wanted) const override;
    void ShowValue() override;

    Handle<RectTransform> fillRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
};

}  // namespace zorva::engine
