/*
 * Turns screen points into rays and meets those rays with UI rectangles, and measures the box
 * around a subtree of rectangles. ScreenPointToRay comes first on each path from the screen to a
 * rectangle. From there PointOnPlane answers for the unbounded plane, while Raycast also asks
 * whether the hit lies inside the rectangle. No state is kept between calls.
 */
#include "engine/ui/canvas/RectTransformUtility.h"

#include "base/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace zorva::engine {
namespace {

/// Far enough in front of an overlay canvas for a tilted rectangle to lie ahead of the ray.
constexpr float OverlayRayDepth = -1000;

// The plane passes through the pivot and has the rectangle's forward axis as its normal. The size
// of the rectangle plays no part, so a drag can be followed beyond its edges.
std::optional<Vector3> PointOnPlane(const RectTransform& rect, const Ray& ray) {
    float distance = 0;
    if (!Plane(rect.GetForward(), rect.GetPosition()).Raycast(ray, distance)) return std::nullopt;
    return ray.GetPoint(distance);
}

Bounds BoundsInSpaceOf(const Transform& space, const RectTransform& rect) {
    const RectTransform::Corners corners = rect.GetWorldCorners();
    // Starts as a box of no size at the first corner. A default box would pull its own centre into
    // the result.
    Bounds bounds(space.InverseTransformPoint(corners[0]), Vector3::Zero);
    for (const Vector3 corner : corners) bounds.Encapsulate(space.InverseTransformPoint(corner));
    return bounds;
}

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint));
    return {Vector3(screenPoint, OverlayRayDepth), Vector3::Forward};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    return PointOnPlane(rect, ScreenPointToRay(camera, screenPoint));
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    const auto worldPoint = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!worldPoint) return std::nullopt;
    // The point lies on the rectangle's plane, so its local z carries nothing and can be dropped.
    return rect.InverseTransformPoint(*worldPoint).XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    return Raycast(rect, ScreenPointToRay(camera, screenPoint)).has_value();
}

std::optional<float> RectTransformUtility::Raycast(const RectTransform& rect, const Ray& ray) {
    // Solves origin + distance * direction = pivot + x * right + y * up by Cramer's rule, which needs no inverse.
    const Matrix4x4& toWorld = rect.GetLocalToWorldMatrix();
    // The columns are left unnormalised, so they carry the scale and the solution comes out in the
    // units of GetRect. With right (2,0,0), up (0,2,0), direction (0,0,1) and offset (10,6,-1000),
    // the determinant is -4, the point is (5,3) and the distance 1000.
    const Vector3 right = toWorld.columns[0].XYZ();
    const Vector3 up = toWorld.columns[1].XYZ();
    const Vector3 offset = ray.origin - toWorld.GetPosition();
    const Vector3 acrossUp = Vector3::Cross(ray.direction, up);
    const Vector3 acrossRight = Vector3::Cross(offset, right);
    const float determinant = Vector3::Dot(right, acrossUp);
    // Zero when the ray runs parallel to the rectangle or an axis has no length; the divisions
    // below need another value.
    if (determinant == 0) return std::nullopt;

    const Vector2 point =
        Vector2(Vector3::Dot(offset, acrossUp), Vector3::Dot(ray.direction, acrossRight)) / determinant;
    const float distance = Vector3::Dot(up, acrossRight) / determinant;
    // A negative distance is a hit behind the ray's origin.
    if (distance < 0 || !rect.GetRect().Contains(point)) return std::nullopt;
    return distance;
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
    const std::vector<RectTransform*> rects = child.GetComponentsInChildren<RectTransform>();
    if (rects.empty()) return {};
    // Seeded with the first rectangle, so that the origin of `root` is not drawn in; meeting it
    // again in the loop changes nothing.
    Bounds bounds = BoundsInSpaceOf(root, *rects.front());
    for (const RectTransform* rect : rects) bounds.Encapsulate(BoundsInSpaceOf(root, *rect));
    return bounds;
}

void RectTransformUtility::Describe(TypeBuilder<RectTransformUtility>& type) {
    type.StaticMethod("ScreenPointToRay", &RectTransformUtility::ScreenPointToRay)
        .StaticMethod("WorldToScreenPoint", &RectTransformUtility::WorldToScreenPoint)
        .StaticMethod("ScreenPointToWorldPointInRectangle", &RectTransformUtility::ScreenPointToWorldPointInRectangle)
        .StaticMethod("ScreenPointToLocalPointInRectangle", &RectTransformUtility::ScreenPointToLocalPointInRectangle)
        .StaticMethod("RectangleContainsScreenPoint", &RectTransformUtility::RectangleContainsScreenPoint)
        .StaticMethod("CalculateRelativeRectTransformBounds",
                      &RectTransformUtility::CalculateRelativeRectTransformBounds);
}

}  // namespace zorva::engine
