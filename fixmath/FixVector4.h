#pragma once

#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"
#include "fixmath/FixVector3.h"

namespace zorva {

/// Four fixed-point numbers: in the battle mostly a box (centre, width, height), in a matrix a row or a column.
/// It widens from and narrows to the shorter vectors implicitly.
struct FixVector4 {
    Fix64 x, y, z, w;

    static const FixVector4 zero, one;

    constexpr FixVector4() = default;
    constexpr FixVector4(Fix64 newX, Fix64 newY, Fix64 newZ = {}, Fix64 newW = {})
        : x(newX), y(newY), z(newZ), w(newW) {}
    constexpr FixVector4(FixVector2 v) : x(v.x), y(v.y) {}
    constexpr FixVector4(FixVector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator FixVector2() const { return {x, y}; }
    constexpr operator FixVector3() const { return {x, y, z}; }

    constexpr void Set(Fix64 newX, Fix64 newY, Fix64 newZ, Fix64 newW) { *this = {newX, newY, newZ, newW}; }

    /// Throws for an index outside 0 to 3.
    Fix64& operator[](int index);
    Fix64 operator[](int index) const;

    friend constexpr FixVector4 operator+(FixVector4 a, FixVector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr FixVector4 operator-(FixVector4 a, FixVector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr FixVector4 operator-(FixVector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr FixVector4 operator*(FixVector4 a, Fix64 d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr FixVector4 operator*(Fix64 d, FixVector4 a) { return a * d; }
    friend constexpr FixVector4 operator/(FixVector4 a, Fix64 d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    friend constexpr bool operator==(FixVector4, FixVector4) = default;

    static constexpr Fix64 Dot(FixVector4 lhs, FixVector4 rhs) {
        return lhs.x * rhs.x + lhs.y * rhs.y + lhs.z * rhs.z + lhs.w * rhs.w;
    }
    constexpr Fix64 sqrMagnitude() const { return Dot(*this, *this); }
    constexpr Fix64 SqrMagnitude() const { return sqrMagnitude(); }
    static constexpr Fix64 SqrMagnitude(FixVector4 a) { return a.sqrMagnitude(); }
    Fix64 magnitude() const { return Fix64::Sqrt(sqrMagnitude()); }
    static Fix64 Magnitude(FixVector4 a) { return a.magnitude(); }
    static Fix64 Distance(FixVector4 a, FixVector4 b) { return Magnitude(a - b); }

    static FixVector4 Scale(FixVector4 a, FixVector4 b);
    void Scale(FixVector4 scale) { *this = Scale(*this, scale); }
    static FixVector4 Max(FixVector4 lhs, FixVector4 rhs);
    static FixVector4 Min(FixVector4 lhs, FixVector4 rhs);

    /// Divides by the length, so its last bits differ from those of the shorter vectors. Only the exact zero vector
    /// is left alone: another whose length rounds to zero throws.
    static FixVector4 Normalize(FixVector4 value);
    void Normalize() { *this = Normalize(*this); }
    FixVector4 normalized() const { return Normalize(*this); }

    static FixVector4 Lerp(FixVector4 a, FixVector4 b, Fix64 t);
    static FixVector4 LerpUnclamped(FixVector4 a, FixVector4 b, Fix64 t);
    static FixVector4 MoveTowards(FixVector4 current, FixVector4 target, Fix64 maxDistanceDelta);
    static FixVector4 Project(FixVector4 vector, FixVector4 onNormal);

    /// What the vector contributes to a trace point: the wrapping sum of its raw values.
    constexpr std::int64_t Checksum() const {
        return Fix64::FastAdd(Fix64::FastAdd(x, y), Fix64::FastAdd(z, w)).Checksum();
    }
    /// Throws unless `other` holds a FixVector4.
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    /// "(1, 0.5, -2, 0)"
    std::string ToString() const;
    /// "x:1 y:0.5 z:-2 w:0", whatever the format.
    std::string ToString(std::string_view format) const;
};

inline constexpr FixVector4 FixVector4::zero{};
inline constexpr FixVector4 FixVector4::one{Fix64::One, Fix64::One, Fix64::One, Fix64::One};

}  // namespace zorva
