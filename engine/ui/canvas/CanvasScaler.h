#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace zorva::engine {

class Canvas;

/// Sets the scale factor of the root canvas on its object. Changed settings count from the next canvas update.
class CanvasScaler final : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    /// How a screen of another shape than the reference is met: by a blend of the two sides' ratios, so that the
    /// canvas is never smaller than the reference, or so that it is never larger.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Describe(TypeBuilder<CanvasScaler>& type);

    void Apply(Canvas& canvas, Vector2 screenPixels) const;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// For ConstantPixelSize.
    float scaleFactor = 1;
    Vector2 referenceResolution{1334, 750};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 keeps the reference's width, 1 its height.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    float ScaleFor(Vector2 screenPixels) const;
};

}  // namespace zorva::engine
