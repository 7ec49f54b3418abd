/*
 * Sizes the object's rectangle, one axis at a time, to the minimum or preferred size that the
 * layout reports.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

// Any mode but `MinSize` gives the preferred size, so `Fit` must turn `Unconstrained` away first.
float ContentSizeFitter::GetFittedSize(int axis) const {
    const RectTransform& rect = *GetRectTransform();
    return fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                         : LayoutUtility::GetPreferredSize(rect, axis);
}

void ContentSizeFitter::Fit(int axis) {
    if (fit[axis] == FitMode::Unconstrained) return;
    // The same number indexes `fit` and becomes the `Axis`, so both must use the same order.
    GetRectTransform()->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), GetFittedSize(axis));
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    using Self = ContentSizeFitter;
    type.Base<UIBehaviour>();
    type.Property("horizontalFit", &Self::GetHorizontalFit, &Self::SetHorizontalFit).Stored();
    type.Property("verticalFit", &Self::GetVerticalFit, &Self::SetVerticalFit).Stored();
}

}  // namespace zorva::engine
