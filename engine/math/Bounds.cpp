/*
 * Tests boxes against boxes and rays, and refits a box after a transform, working axis by axis
 * from the center and half-size.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"

namespace zorva::engine {
namespace {

Vector3 Abs(Vector3 vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

}  // namespace

bool Bounds::Intersects(Bounds other) const {
    const Vector3 gap = Abs(center - other.center);
    const Vector3 reach = extents + other.extents;
    return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float enter = -math::Infinity;
    float leave = math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = center[axis] - ray.origin[axis];
        // The ray runs parallel to these two faces, where dividing could give NaN, so its origin
        // must already lie between them.
        if (ray.direction[axis] == 0) {
            if (std::abs(toCenter) > extents[axis]) return false;
            continue;
        }
        const float middle = toCenter / ray.direction[axis];
        const float half = std::abs(extents[axis] / ray.direction[axis]);
        enter = math::Max(enter, middle - half);
        leave = math::Min(leave, middle + half);
    }
    distance = enter;
    return enter <= leave && leave >= 0;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds result(matrix.MultiplyPoint3x4(center), Vector3::Zero);
    // Absolute values keep the half-edges from cancelling out: a unit cube turned 45 degrees about
    // z gets an x extent of 0.354 + 0.354 = 0.707.
    for (int axis = 0; axis < 3; ++axis) result.extents += Abs(matrix.columns[axis].XYZ() * extents[axis]);
    return result;
}

}  // namespace zorva::engine
