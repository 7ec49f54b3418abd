#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"

namespace zorva::engine {

/// Gives its rectangle the size that the layout elements on its object ask for.
class ContentSizeFitter : public LayoutBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode GetHorizontalFit() const { return fit[0]; }
    FitMode GetVerticalFit() const { return fit[1]; }
    void SetHorizontalFit(FitMode mode) { Change(fit[0], mode); }
    void SetVerticalFit(FitMode mode) { Change(fit[1], mode); }

    /// The minimum size in that mode, and the preferred size in both others.
    float GetFittedSize(int axis) const;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);

    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace zorva::engine
