#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::engine {

class Camera;

/// Conversions between the screen and UI rectangles. The camera is null for an overlay canvas, whose world units are
/// screen pixels.
class RectTransformUtility {
public:
    static void Describe(TypeBuilder<RectTransformUtility>& type);

    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

    /// The point on the rectangle's plane, inside the rectangle or not; nothing when the camera does not face the
    /// plane.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);

    /// How far along the ray it meets the rectangle, if it does. A rectangle that is scaled to nothing is never met.
    static std::optional<float> Raycast(const RectTransform& rect, const Ray& ray);

    /// The box around `child` and the active rectangles below it, in the space of `root`; empty when there are none.
    static Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
};

}  // namespace zorva::engine
