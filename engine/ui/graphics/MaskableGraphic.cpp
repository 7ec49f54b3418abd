/*
 * Keeps a graphic registered with the nearest rectangle mask and passes that mask's decisions on
 * to the canvas renderer. Events that can change which mask is nearest end in
 * `RecalculateClipping`, which leaves the old mask and joins the new one. From then on the mask
 * drives `SetClipRect` and `Cull`, until `ResetClipping` undoes both.
 */
#include "engine/ui/graphics/MaskableGraphic.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Masks.h"

namespace zorva::engine {

void MaskableGraphic::SetMaskable(bool value) {
    // While the graphic is disabled the value is just stored, and `OnEnable` hands it to the
    // renderer later.
    if (!Assign(maskable, value) || !IsActiveAndEnabled()) return;
    GetCanvasRenderer()->SetMaskable(maskable);
    RecalculateClipping();
}

void MaskableGraphic::Cull(Rect clipRect, bool isValid) {
    const RectTransform& own = *GetRectTransform();
    // Called in every canvas update, so it stops here when nothing that the result was decided
    // from has changed, and spares the box computation.
    if (!Assign(lastCull, CullInput{clipRect, own.GetRect(), own.GetPoseVersion(), isValid})) return;
    SetCulled(!isValid || !clipRect.Overlaps(RectOnRootCanvas(own)));
}

void MaskableGraphic::SetClipRect(Rect clipRect, bool isValid) {
    GetCanvasRenderer()->SetClipRect(isValid ? std::optional(clipRect) : std::nullopt);
}

void MaskableGraphic::ResetClipping() {
    lastCull = {};
    // `GetCanvasRenderer` would add a renderer that is gone, so its presence is checked first.
    if (!GetComponent<CanvasRenderer>()) return;
    GetCanvasRenderer()->SetClipRect(std::nullopt);
    SetCulled(false);
}

void MaskableGraphic::SetCulled(bool culled) {
    GetCanvasRenderer()->SetCulled(culled);
    if (!culled) ResumeRebuild();
}

// The old mask is left before the new one is joined, because leaving resets the clipping. Joining
// the same mask again changes nothing. A graphic that is disabled or not maskable gets no mask.
void MaskableGraphic::RecalculateClipping() {
    RectMask2D* nearest = maskable && IsActiveAndEnabled() ? RectMask2D::Above(*GetTransform()) : nullptr;
    if (clipper && clipper != nearest) clipper->RemoveClippable(*this);
    clipper = nearest;
    if (nearest) nearest->AddClippable(*this);
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
    Graphic::OnCanvasHierarchyChanged();
    RecalculateClipping();
}

void MaskableGraphic::OnEnable() {
    Graphic::OnEnable();
    GetCanvasRenderer()->SetMaskable(maskable);
    RecalculateClipping();
}

void MaskableGraphic::OnDisable() {
    Graphic::OnDisable();
    RecalculateClipping();
}

void MaskableGraphic::OnTransformParentChanged() {
    Graphic::OnTransformParentChanged();
    RecalculateClipping();
}

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type) {
    type.Base<Graphic>()
        .Property("maskable", &MaskableGraphic::IsMaskable, &MaskableGraphic::SetMaskable)
        .Stored()
        .Method("RecalculateClipping", &MaskableGraphic::RecalculateClipping);
}

}  // namespace zorva::engine
