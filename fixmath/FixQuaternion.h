#pragma once

#include "fixmath/Fix64.h"
#include "fixmath/FixVector3.h"

namespace zorva {

struct FixMatrix4x4;

/// A rotation in fixed point. Angles are in degrees. Nothing keeps it at unit length: every operation takes the
/// components as they are.
struct FixQuaternion {
    Fix64 x, y, z, w;

    static const FixQuaternion identity;

    constexpr FixQuaternion() = default;
    constexpr FixQuaternion(Fix64 newX, Fix64 newY, Fix64 newZ, Fix64 newW) : x(newX), y(newY), z(newZ), w(newW) {}

    constexpr void Set(Fix64 newX, Fix64 newY, Fix64 newZ, Fix64 newW) { *this = {newX, newY, newZ, newW}; }

    /// Throws for an index outside 0 to 3.
    Fix64& operator[](int index);
    Fix64 operator[](int index) const;

    friend constexpr bool operator==(FixQuaternion, FixQuaternion) = default;
    /// The rotation `rhs`, then `lhs`.
    friend FixQuaternion operator*(FixQuaternion lhs, FixQuaternion rhs);
    friend FixVector3 operator*(FixQuaternion rotation, FixVector3 point);
    friend FixVector3 operator*(FixVector3 point, FixQuaternion rotation) { return rotation * point; }

    static Fix64 Dot(FixQuaternion a, FixQuaternion b);
    static Fix64 Angle(FixQuaternion a, FixQuaternion b);
    /// The conjugate, which is the inverse only at unit length.
    static constexpr FixQuaternion Inverse(FixQuaternion rotation) {
        return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
    }

    /// Turns about z, then x, then y.
    static FixQuaternion Euler(Fix64 x, Fix64 y, Fix64 z);
    static FixQuaternion Euler(FixVector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Each from 0 to 360.
    FixVector3 eulerAngles() const;
    void SetEulerAngles(FixVector3 value) { *this = Euler(value); }

    static FixQuaternion AngleAxis(Fix64 angle, FixVector3 axis);
    /// Throws unless `w` is in (-1, 1].
    void ToAngleAxis(Fix64& angle, FixVector3& axis) const;

    static FixMatrix4x4 QuaternionToMatrix(FixQuaternion quat);
    static FixQuaternion MatrixToQuaternion(const FixMatrix4x4& m);
    /// In radians, each from 0 to 2 pi.
    static FixVector3 MatrixToEuler(const FixMatrix4x4& m);

    // All of these take the shorter arc.
    static FixQuaternion Lerp(FixQuaternion a, FixQuaternion b, Fix64 t);
    static FixQuaternion LerpUnclamped(FixQuaternion a, FixQuaternion b, Fix64 t);
    static FixQuaternion Slerp(FixQuaternion a, FixQuaternion b, Fix64 t);
    static FixQuaternion SlerpUnclamped(FixQuaternion q1, FixQuaternion q2, Fix64 t);
    static FixQuaternion RotateTowards(FixQuaternion from, FixQuaternion to, Fix64 maxDegreesDelta);

    /// Fills the upper 3x3 block only. A view of no length, or one parallel to `upVec`, throws.
    static FixMatrix4x4 LookRotationToMatrix(FixVector3 viewVec, FixVector3 upVec);
    static FixQuaternion LookRotation(FixVector3 forward, FixVector3 upwards = FixVector3::Up);
    void SetLookRotation(FixVector3 view, FixVector3 up = FixVector3::Up) { *this = LookRotation(view, up); }

    /// Not available: both always throw.
    static FixQuaternion FromToRotation(FixVector3 fromDirection, FixVector3 toDirection);
    void SetFromToRotation(FixVector3 fromDirection, FixVector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    /// Throws unless `other` holds a FixQuaternion.
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    /// The format has no effect.
    std::string ToString(std::string_view format = {}) const;
};

inline constexpr FixQuaternion FixQuaternion::identity{Fix64::Zero, Fix64::Zero, Fix64::Zero, Fix64::One};

}  // namespace zorva
