#pragma once

#include "engine/ui/controls/SlidingControl.h"

namespace zorva::engine {

/// A number in 0..1 with a handle as long as the part that is in view. A press beside the handle moves it by one page.
class Scrollbar : public SlidingControl {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    /// The handle's share of the track.
    float GetSize() const { return size; }
    void SetSize(float share) { ChangeLook(size, share > 0 ? math::Min(share, 1) : 0.0f); }
    /// How many values it can have; below 2, any.
    int GetNumberOfSteps() const { return numberOfSteps; }
    void SetNumberOfSteps(int steps) { ChangeLimit(numberOfSteps, steps); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

private:
    float Constrained(float wanted) const override;
    void ShowValue() override;
    float HandleStart() const { return GetValue() * (1 - size); }
    void MoveHandleStart(float place);

    float size = 0.2f;
    int numberOfSteps = 0;
};

}  // namespace zorva::engine
