/*
 * A four-float value type with the same operator scheme as `Vector3`: new values from the plain
 * operators, with the compound ones built on them. `Dot` carries `SqrMagnitude`, which carries
 * `Magnitude` and `==`, so w weighs as much as the other components in each of them.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace zorva::engine {

/// Four floats: a shader vector, a tangent, a UV set or a border. `==` is approximate; `Equals` is exact.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static const Vector4 Zero, One;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr explicit Vector4(Vector2 xy, float z = 0, float w = 0) : x(xy.x), y(xy.y), z(z), w(w) {}
    // An omitted w is 0, as for a direction in homogeneous coordinates; a point that a matrix
    // should translate needs a w of 1 passed in.
    constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector2 ZW() const { return {z, w}; }
    // Drops w without dividing by it, so a projected point must be divided by its w separately.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    /// Index 0 is x, 1 is y, 2 is z, any other is w.
    constexpr float& operator[](int index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    constexpr float operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    // Vectors that differ only in w are unequal: (1, 2, 3, 0) and (1, 2, 3, 1) are a distance of 1
    // apart.
    constexpr bool operator==(const Vector4& other) const {
        return (*this - other).SqrMagnitude() < math::Tolerance * math::Tolerance;
    }
    // Compares bare floats, so 0 equals -0 and a NaN equals nothing.
    constexpr bool Equals(Vector4 other) const { return x == other.x && y == other.y && z == other.z && w == other.w; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Blends w along with the rest and does not limit `t`: a w from 0 to 1 at a `t` of 2 becomes
    // 2.
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return LerpUnclamped(from, to, math::Clamp01(t));
    }
};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};

}  // namespace zorva::engine
