#pragma once

#include "engine/math/Vector3.h"

namespace zorva::engine {

struct Matrix4x4;
struct Ray;

/// An axis-aligned box. `extents` is half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {min + (max - min) * 0.5f, max - min}; }

    constexpr bool operator==(const Bounds& other) const = default;

    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    constexpr void Encapsulate(Vector3 point) {
        *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(Bounds other) {
        *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    /// Adds `amount` to the size.
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    /// The surface counts as inside.
    bool Contains(Vector3 point) const { return Intersects(Bounds(point, Vector3::Zero)); }
    bool Intersects(Bounds other) const;
    /// `distance` is where the ray enters the box: negative when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    /// The smallest axis-aligned box around this one once transformed.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace zorva::engine
