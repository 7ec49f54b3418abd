#pragma once

#include "fixmath/Fix64.h"

namespace zorva {

/// Three fixed-point numbers. Sums run from left to right: saturation makes their order part of the result.
struct FixVector3 {
    Fix64 x, y, z;

    static const FixVector3 Zero, One, Two, Up, Down, Left, Right, Forward, Back, Null;

    constexpr FixVector3() = default;
    constexpr FixVector3(Fix64 newX, Fix64 newY, Fix64 newZ) : x(newX), y(newY), z(newZ) {}

    constexpr void Set(Fix64 newX, Fix64 newY, Fix64 newZ) { *this = {newX, newY, newZ}; }

    /// Every index but 0 and 1 means `z`.
    constexpr Fix64& operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }
    constexpr Fix64 operator[](int index) const { return index == 0 ? x : index == 1 ? y : z; }

    friend constexpr FixVector3 operator+(FixVector3 a, FixVector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr FixVector3 operator-(FixVector3 a, FixVector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr FixVector3 operator-(FixVector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr FixVector3 operator*(FixVector3 a, FixVector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr FixVector3 operator*(FixVector3 a, Fix64 d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr FixVector3 operator*(Fix64 d, FixVector3 a) { return a * d; }
    friend constexpr FixVector3 operator/(FixVector3 a, Fix64 d) { return {a.x / d, a.y / d, a.z / d}; }
    friend constexpr bool operator==(FixVector3, FixVector3) = default;

    static constexpr Fix64 Dot(FixVector3 lhs, FixVector3 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z; }
    static constexpr FixVector3 Cross(FixVector3 lhs, FixVector3 rhs) {
        return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x};
    }
    /// Positive when `p3` lies to the left of the line from `p1` to `p2`, seen in the x-y plane.
    static constexpr Fix64 CrossByXY(FixVector3 p1, FixVector3 p2, FixVector3 p3) { return Cross(p2 - p1, p3 - p1).z; }
    /// `factor` is not clamped.
    static constexpr FixVector3 Lerp(FixVector3 from, FixVector3 to, Fix64 factor) {
        return from * (1 - factor) + to * factor;
    }

    static constexpr Fix64 SqrMagnitude(FixVector3 a) { return Dot(a, a); }
    static Fix64 Magnitude(FixVector3 a) { return Fix64::Sqrt(SqrMagnitude(a)); }
    Fix64 Magnitude() const { return Magnitude(*this); }
    static Fix64 Distance(FixVector3 a, FixVector3 b) { return Magnitude(a - b); }
    static constexpr Fix64 DistanceNoSqrt(FixVector3 a, FixVector3 b) { return SqrMagnitude(a - b); }

    /// Scales by the rounded reciprocal of the length. A vector shorter than `Fix64::SmallValue` is left alone.
    void Normalize();
    FixVector3 normalized() const;

    /// A vector writes nothing to a dump.
    void Dump() const {}

    /// What the vector contributes to a trace point: the wrapping sum of its raw values.
    constexpr std::int64_t Checksum() const { return Fix64::FastAdd(Fix64::FastAdd(x, y), z).Checksum(); }
    bool Equals(const std::any& obj) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

inline constexpr FixVector3 FixVector3::Zero{};
inline constexpr FixVector3 FixVector3::One{Fix64::One, Fix64::One, Fix64::One};
inline constexpr FixVector3 FixVector3::Two{Fix64::Two, Fix64::Two, Fix64::Two};
inline constexpr FixVector3 FixVector3::Up{Fix64::Zero, Fix64::One, Fix64::Zero};
inline constexpr FixVector3 FixVector3::Down = -Up;
inline constexpr FixVector3 FixVector3::Right{Fix64::One, Fix64::Zero, Fix64::Zero};
inline constexpr FixVector3 FixVector3::Left = -Right;
inline constexpr FixVector3 FixVector3::Forward{Fix64::Zero, Fix64::Zero, Fix64::One};
inline constexpr FixVector3 FixVector3::Back = -Forward;
inline constexpr FixVector3 FixVector3::Null{Fix64(-12345), Fix64(-67890), Fix64(-34567)};

}  // namespace zorva
