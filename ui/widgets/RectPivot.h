#pragma once

#include "engine/ui/canvas/RectTransform.h"

namespace zorva::ui {

/// Changes the pivot and leaves the rectangle where it is, provided that its anchors are together.
inline void SetRectTransformPivotWithoutOffset(engine::RectTransform& target, engine::Vector2 pivot) {
    if (pivot == target.GetPivot()) return;
    const engine::Vector2 shift = target.GetSizeDelta() * (pivot - target.GetPivot());
    target.SetPivot(pivot);
    target.SetAnchoredPosition(target.GetAnchoredPosition() + shift);
}

}  // namespace zorva::ui
