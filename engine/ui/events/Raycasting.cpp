/*
 * Finds the graphics of one canvas that a screen point hits. The point becomes a ray, the drawn
 * items are tried from the last to the first, and each must pass the cheap flags, the rectangle,
 * the distance to blocking renderers, the facing and the filters. Results are appended, so one
 * list can gather the hits of several raycasters.
 */
#include "engine/ui/events/Raycasting.h"

#include <ranges>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasContents.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Graphic.h"

namespace zorva::engine {
namespace {

/// Filters reach as far as masks do. A graphic that masks do not apply to answers only to those on its own object.
bool PassesFilters(const CanvasRenderer& renderer, const Ray& ray) {
    bool passes = true;
    // Climbing ends at the first object that refuses the ray, though all the live filters on that
    // object are still asked.
    for (const Transform* at = renderer.GetTransform(); at && passes; at = Canvas::ParentInSortingCanvas(*at)) {
        ForEachLive<IRaycastFilter>(
            *at->GetGameObject(), [&](const IRaycastFilter& filter) { passes &= filter.IsRaycastLocationValid(ray); });
        if (!renderer.IsMaskable()) break;
    }
    return passes;
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results, bool onlyTopmost) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->GetPixelRect().Contains(screenPoint)) return;
    // The items belong to the sorting canvas, which may be another than the one on this object.
    Canvas& sorting = *canvas->GetSortingCanvas();
    Camera* camera = canvas->GetEventCamera();
    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPoint);
    // Without an event camera the blocking mask has no effect, since the reach is then unlimited.
    const float reach = camera ? DistanceToBlocker(ray) : math::Infinity;

    const std::span<const CanvasItem> items = sorting.GetContents().GetItems();
    // Later items lie on top, so walking backwards yields the topmost hit first and lets
    // onlyTopmost stop early.
    for (const CanvasItem& item : std::views::reverse(items)) {
        const Graphic* graphic = item.renderer->GetGraphic();
        if (!item.takesRaycasts || !graphic || !graphic->raycastTarget || item.renderer->IsCulled()) continue;
        const RectTransform& rect = *graphic->GetRectTransform();
        const std::optional<float> distance = RectTransformUtility::Raycast(rect, ray);
        // The item list can hold graphics from outside this object's branch, and the child test
        // leaves those out. A graphic exactly at the blocker's distance still counts.
        if (!distance || *distance > reach || !rect.IsChildOf(GetTransform())) continue;
        // A graphic faces the pointer when its forward axis runs along with the ray. With both at
        // (0, 0, 1) the product is 1 and it is kept; turned half round it gives -1 and is skipped,
        // as is one seen edge-on at 0.
        if (ignoreReversedGraphics && Vector3::Dot(ray.direction, rect.GetForward()) <= 0) continue;
        if (!PassesFilters(*item.renderer, ray)) continue;

        results.push_back({graphic->GetGameObject(), camera, ray.GetPoint(*distance), screenPoint, *distance,
                           sorting.GetSortingLayerID(), sorting.GetSortingOrder()});
        if (onlyTopmost) return;
    }
}

// Gives the nearest hit on the bounds of an enabled renderer in a blocking layer, or infinity.
// With bounds hit at 4 and 7 the result is 4, so a graphic at 5 is hidden and one at 3 is not.
float GraphicRaycaster::DistanceToBlocker(const Ray& ray) const {
    float nearest = math::Infinity;
    // An empty mask returns before the walk over every root in the world.
    if (blockingMask == 0) return nearest;
    for (const Transform* root : Engine::Get<World>().GetAllRoots()) {
        for (Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
            if (!renderer->IsActiveAndEnabled() ||
                !layers::IsInMask(renderer->GetGameObject()->GetLayer(), blockingMask))
                continue;
            float distance = 0;
            if (renderer->GetBounds().IntersectRay(ray, distance)) nearest = math::Min(nearest, distance);
        }
    }
    return nearest;
}

void GraphicRaycaster::OnAttached() {
    // Raycast returns no hits without a canvas on this very object, so attaching makes sure of
    // one.
    GetGameObject()->GetOrAddComponent<Canvas>();
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type) {
    type.Base<UIBehaviour>()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics)
        .Field("blockingMask", &GraphicRaycaster::blockingMask);
}

}  // namespace zorva::engine
