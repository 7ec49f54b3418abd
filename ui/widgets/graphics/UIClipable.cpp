/*
 * Each frame intersects the world rectangles of the masks found at the start and, when the result
 * has changed, writes it to the materials of the renderers found at the last enable.
 */
#include "ui/widgets/graphics/UIClipable.h"

#include <limits>

#include "base/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/graphics/Masks.h"

namespace zorva::ui {

using engine::Vector4;

template <class MaskType>
void UIClipable::CollectMasks() {
    for (const MaskType* mask : GetComponentsInParent<MaskType>(true)) masks.emplace_back(mask->GetRectTransform());
}

void UIClipable::OnEnable() {
    const std::vector<engine::Renderer*> found = GetComponentsInChildren<engine::Renderer>();
    renderers.assign(found.begin(), found.end());
    // The renderers may be new, so the next Update has to write the rectangle even if it has not
    // moved.
    clipRect.reset();
}

void UIClipable::Start() {
    CollectMasks<engine::Mask>();
    if (masks.empty()) CollectMasks<engine::RectMask2D>();
}

void UIClipable::Update() {
    static const engine::PropertyId CLIP_RECT_ID("_ClipRect");
    const Vector4 rect = IntersectMasks();
    if (clipRect == rect) return;
    clipRect = rect;
    for (const Handle<engine::Renderer>& renderer : renderers) {
        // The shared material is asked first because GetMaterial may give the renderer a copy of
        // its own, which is needed just for shaders that have the property.
        const engine::Material* shared = renderer ? renderer->GetSharedMaterial() : nullptr;
        if (shared && shared->HasProperty(CLIP_RECT_ID)) renderer->GetMaterial()->SetVector(CLIP_RECT_ID, rect);
    }
}

// Masks (0, 0, 10, 10) and (4, -2, 20, 6) give (4, 0, 10, 6). Without a mask the rectangle stays
// as wide as a float allows, so nothing is cut off.
Vector4 UIClipable::IntersectMasks() const {
    constexpr float Far = std::numeric_limits<float>::max();
    Vector4 rect(-Far, -Far, Far, Far);
    for (const Handle<engine::RectTransform>& mask : masks) {
        if (!mask) continue;
        const auto [bottomLeft, topLeft, topRight, bottomRight] = mask->GetWorldCorners();
        rect = {std::max(rect.x, bottomLeft.x), std::max(rect.y, bottomLeft.y), std::min(rect.z, topRight.x),
                std::min(rect.w, topRight.y)};
    }
    return rect;
}

void UIClipable::Describe(TypeBuilder<UIClipable>& type) {
    type.Base<Behaviour>();
}

}  // namespace zorva::ui
