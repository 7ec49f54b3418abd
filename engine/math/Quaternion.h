#pragma once

#include "engine/math/Vector3.h"

namespace zorva::engine {

/// A rotation. Euler angles are in degrees and apply about z, then x, then y. `==` is approximate.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    /// `other` first, then this.
    constexpr Quaternion operator*(Quaternion other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }
    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
    constexpr Vector3 operator*(Vector3 point) const {
        const Vector3 axis(x, y, z);
        const Vector3 twice = Vector3::Cross(axis, point) * 2;
        return point + twice * w + Vector3::Cross(axis, twice);
    }

    constexpr bool operator==(const Quaternion& other) const { return Dot(*this, other) > 1 - 1e-6f; }
    constexpr bool Equals(Quaternion other) const {
        return x == other.x && y == other.y && z == other.z && w == other.w;
    }

    /// The identity for a zero or non-finite quaternion.
    Quaternion Normalized() const;
    /// Each angle in 0..360.
    Vector3 EulerAngles() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Quaternion Inverse(Quaternion rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Points the z axis along `forward`; the identity when that is zero.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    /// In degrees, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    /// The blends take the short way round and normalise their result, so a blend from all zeros gives `to`.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

}  // namespace zorva::engine
