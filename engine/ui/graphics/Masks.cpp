/*
 * Holds two kinds of mask: `Mask` gives the renderer on its object a stencil role, and
 * `RectMask2D` clips a set of graphics by rectangle. An enabled `RectMask2D` listens to the canvas
 * system's clipping step, where it intersects its rectangle with those of the masks above and
 * hands the result to its graphics. Graphics join and leave through `AddClippable` and
 * `RemoveClippable`, and `haveClippablesChanged` tells the next pass to refresh its list.
 */
#include "engine/ui/graphics/Masks.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace zorva::engine {

Rect RectOnRootCanvas(const RectTransform& rect) {
    const Canvas* canvas = rect.GetComponentInParent<Canvas>(true);
    const Matrix4x4 worldToRoot =
        canvas ? canvas->GetRootCanvas()->GetTransform()->GetWorldToLocalMatrix() : Matrix4x4::Identity;
    const Bounds own(Vector3(rect.GetRect().Center()), Vector3(rect.GetRect().Size()));
    // The result is upright even for a turned rectangle: a square of 100 turned by 45 degrees
    // gives a box of about 141.
    const Bounds box = own.Transformed(worldToRoot * rect.GetLocalToWorldMatrix());
    return {box.Min().XY(), box.Size().XY()};
}

void Mask::SetShowMaskGraphic(bool show) {
    if (Assign(showMaskGraphic, show)) UpdateRole();
}

bool Mask::IsRaycastLocationValid(const Ray& ray) const {
    return RectTransformUtility::Raycast(*GetRectTransform(), ray).has_value();
}

void Mask::OnAttached() {
    GetGameObject()->GetOrAddComponent<CanvasRenderer>();
}

void Mask::UpdateRole() {
    using Role = CanvasRenderer::MaskRole;
    if (auto* renderer = GetComponent<CanvasRenderer>()) {
        renderer->SetMaskRole(!IsActiveAndEnabled() ? Role::None : showMaskGraphic ? Role::Shown : Role::Hidden);
    }
}

RectMask2D* RectMask2D::Above(const Transform& transform) {
    // The search starts at the parent, so a mask does not find itself, and the recursion in
    // `GetVisibleRect` moves upwards and ends.
    for (const Transform* at = Canvas::ParentInSortingCanvas(transform); at; at = Canvas::ParentInSortingCanvas(*at)) {
        auto* mask = at->GetComponent<RectMask2D>();
        if (mask && mask->IsActiveAndEnabled()) return mask;
    }
    return nullptr;
}

void RectMask2D::AddClippable(MaskableGraphic& graphic) {
    haveClippablesChanged |= clippables.emplace(&graphic).second;
}

void RectMask2D::RemoveClippable(MaskableGraphic& graphic) {
    // A graphic that is not a member is left alone, since its clipping may belong to another mask.
    if (clippables.erase(&graphic) == 0) return;
    haveClippablesChanged = true;
    graphic.ResetClipping();
}

// Intersects with the outer masks by recursion. If this one spans 0 to 100 and the outer result 50
// to 200, 50 to 100 is left. An empty result further out makes this one empty too.
std::optional<Rect> RectMask2D::GetVisibleRect() const {
    const Rect own = RectOnRootCanvas(*GetRectTransform());
    const RectMask2D* outer = Above(*GetTransform());
    const std::optional<Rect> limit = outer ? outer->GetVisibleRect() : own;
    if (!limit || !limit->Overlaps(own)) return std::nullopt;
    const Vector2 min = Vector2::Max(own.Min(), limit->Min());
    return Rect(min, Vector2::Min(own.Max(), limit->Max()) - min);
}

bool RectMask2D::IsRaycastLocationValid(const Ray& ray) const {
    return RectTransformUtility::Raycast(*GetRectTransform(), ray).has_value();
}

void RectMask2D::OnEnable() {
    clippingListener = Engine::Get<CanvasSystem>().Clipping().Add([this] { PerformClipping(); });
    haveClippablesChanged = true;
    RecalculateDescendants();
}

// The set is not emptied here. Descendants take themselves out as they look for the next mask,
// while graphics added by hand stay and are clipped again after `OnEnable`.
void RectMask2D::OnDisable() {
    Engine::Get<CanvasSystem>().Clipping().Remove(clippingListener);
    for (const Handle<MaskableGraphic>& graphic : clippables) {
        if (graphic) graphic->ResetClipping();
    }
    RecalculateDescendants();
}

void RectMask2D::RecalculateDescendants() {
    for (MaskableGraphic* graphic : GetComponentsInChildren<MaskableGraphic>()) graphic->RecalculateClipping();
}

void RectMask2D::PerformClipping() {
    const std::optional<Rect> visible = GetVisibleRect();
    bool isNew = Assign(lastRect, visible);
    // The flag is cleared before the walk, so a change made by a graphic's hook during it sets the
    // flag again and the next pass copies the set anew.
    if (std::exchange(haveClippablesChanged, false)) {
        std::erase_if(clippables, [](const Handle<MaskableGraphic>& graphic) { return !graphic; });
        targets.assign(clippables.begin(), clippables.end());
        isNew = true;
    }
    for (const Handle<MaskableGraphic>& graphic : targets) {
        // Looks in the set just when it has changed during this walk. It is asked again before
        // `Cull`, as `SetClipRect` may have removed or destroyed the graphic.
        const auto isMember = [&] { return graphic && (!haveClippablesChanged || clippables.contains(graphic)); };
        if (isNew && isMember()) graphic->SetClipRect(visible.value_or(Rect()), visible.has_value());
        // Runs even when the mask is unchanged, because the graphic may have moved.
        if (isMember()) graphic->Cull(visible.value_or(Rect()), visible.has_value());
    }
}

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Base<UIBehaviour>().Property("showMaskGraphic", &Mask::GetShowMaskGraphic, &Mask::SetShowMaskGraphic).Stored();
}

void RectMask2D::Describe(TypeBuilder<RectMask2D>& type) {
    type.Base<UIBehaviour>()
        .Method("AddClippable", &RectMask2D::AddClippable)
        .Method("RemoveClippable", &RectMask2D::RemoveClippable);
}

}  // namespace zorva::engine
