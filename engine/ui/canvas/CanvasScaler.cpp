/*
 * Works out a canvas's scale factor from the screen's size in pixels and the reference resolution,
 * according to the scale and match modes. Apply hands the canvas only usable results, and enabling
 * the scaler makes the canvas fit itself to the screen at once.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/Canvas.h"

namespace zorva::engine {

void CanvasScaler::Apply(Canvas& canvas, Vector2 screenPixels) const {
    // NaN fails the first comparison and infinity the second. After an unusable value, such as one
    // from a screen of size zero, the canvas keeps the factor it had.
    const auto isUsable = [](float value) { return value > 0 && std::isfinite(value); };
    if (const float scale = ScaleFor(screenPixels); isUsable(scale)) canvas.SetScaleFactor(scale);
    if (isUsable(referencePixelsPerUnit)) canvas.SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screenPixels) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // On a screen of 2668 x 750 with a reference of 1334 x 750 the ratios are 2 and 1, so Expand
    // gives 1 and Shrink gives 2.
    const Vector2 ratio = screenPixels / referenceResolution;
    if (screenMatchMode == ScreenMatchMode::Expand) return math::Min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return math::Max(ratio.x, ratio.y);

    // A geometric blend: twice as wide and half as high comes to 1 at the middle.
    const float match = math::Clamp01(matchWidthOrHeight);
    // For ratios of 2 and 1, a match of 0 gives 2, a match of 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::OnAttached() {
    // Makes sure that there is a canvas to scale, and keeps one that is already there.
    GetGameObject()->GetOrAddComponent<Canvas>();
}

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<UIBehaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace zorva::engine
