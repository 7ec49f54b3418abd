#pragma once

#include "engine/math/Vector3.h"

namespace zorva::engine {

/// A half line with a direction of length one.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward;

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
    Vector3 normal = Vector3::Up;
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}
    /// The normal points to the side from which the three points run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Positive on the normal's side.
    constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }

    /// Whether the ray meets the plane ahead. `enter` is negative when the plane lies behind, 0 when it is parallel.
    constexpr bool Raycast(const Ray& ray, float& enter) const {
        const float approach = Vector3::Dot(ray.direction, normal);
        enter = approach != 0 ? -GetDistanceToPoint(ray.origin) / approach : 0;
        return enter > 0;
    }
};

}  // namespace zorva::engine
