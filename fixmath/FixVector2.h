/*
 * Provides two-component fixed-point arithmetic, mostly inline and usable at compile time. Lengths
 * and distances all reduce to the dot product, followed by a square root where the true length is
 * wanted. The compound operators reuse the binary ones, so both forms round alike.
 */
#pragma once

#include "fixmath/Fix64.h"
#include "fixmath/FixVector3.h"

namespace zorva {

/// A position, direction or velocity on the battle's flat grid.
struct FixVector2 {
    Fix64 x, y;

    // Only declared here, because the class is still incomplete; the constexpr definition follows
    // it.
    static const FixVector2 Zero;

    constexpr FixVector2() = default;
    constexpr FixVector2(Fix64 newX, Fix64 newY) : x(newX), y(newY) {}
    // Accepts exactly `int` for the second number: a `long` or a `double` does not match this
    // overload.
    constexpr FixVector2(Fix64 newX, std::same_as<int> auto newY) : x(newX), y(newY) {}
    constexpr FixVector2(std::same_as<int> auto newX, std::same_as<int> auto newY) : x(newX), y(newY) {}

    /// Every index but 0 means `y`.
    constexpr Fix64& operator[](int index) { return index == 0 ? x : y; }
    constexpr Fix64 operator[](int index) const { return index == 0 ? x : y; }

    friend constexpr FixVector2 operator+(FixVector2 a, FixVector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr FixVector2 operator-(FixVector2 a, FixVector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Subtracts the same whole number from both components: (5, 3) - 1 is (4, 2).
    friend constexpr FixVector2 operator-(FixVector2 a, std::same_as<int> auto b) { return {a.x - b, a.y - b}; }
    friend constexpr FixVector2 operator-(FixVector2 a) { return {-a.x, -a.y}; }
    friend constexpr FixVector2 operator*(FixVector2 a, Fix64 d) { return {a.x * d, a.y * d}; }
    // Forwards to the other order, so both give the same bits.
    friend constexpr FixVector2 operator*(Fix64 d, FixVector2 a) { return a * d; }
    friend constexpr FixVector2 operator/(FixVector2 a, Fix64 d) { return {a.x / d, a.y / d}; }
    friend constexpr bool operator==(FixVector2, FixVector2) = default;

    constexpr FixVector2& operator+=(FixVector2 b) { return *this = *this + b; }
    constexpr FixVector2& operator-=(FixVector2 b) { return *this = *this - b; }
    constexpr FixVector2& operator*=(Fix64 d) { return *this = *this * d; }

    // Works on each component alone, so the result may be neither input: (1, 5) and (3, 2) give
    // (1, 2).
    static constexpr FixVector2 Min(FixVector2 value1, FixVector2 value2) {
        return {Fix64::Min(value1.x, value2.x), Fix64::Min(value1.y, value2.y)};
    }
    static constexpr FixVector2 Max(FixVector2 value1, FixVector2 value2) {
        return {Fix64::Max(value1.x, value2.x), Fix64::Max(value1.y, value2.y)};
    }
    static constexpr FixVector2 Abs(FixVector2 value) { return {Fix64::Abs(value.x), Fix64::Abs(value.y)}; }

    // Both products and the sum can saturate, so for very large components the lengths built on
    // this come out too short.
    static constexpr Fix64 Dot(FixVector2 lhs, FixVector2 rhs) { return lhs.x * rhs.x + lhs.y * rhs.y; }
    static constexpr Fix64 SqrMagnitude(FixVector2 a) { return Dot(a, a); }
    static Fix64 Magnitude(FixVector2 a) { return Fix64::Sqrt(SqrMagnitude(a)); }
    Fix64 Magnitude() const { return Magnitude(*this); }
    static Fix64 Distance(FixVector2 a, FixVector2 b) { return Magnitude(a - b); }
    // Spares the square root; compare it with a squared radius. From (0, 0) to (3, 4) it gives 25,
    // to be held against 5 * 5.
    static constexpr Fix64 DistanceSquared(FixVector2 a, FixVector2 b) { return SqrMagnitude(a - b); }

    /// Scales by the rounded reciprocal of the length and returns that reciprocal. A vector shorter than
    /// `Fix64::SmallValue` is left alone and gives zero.
    Fix64 Normalize();
    // Works on a copy and discards the reciprocal; a very short vector comes back unchanged.
    FixVector2 GetNormalized() const;

    constexpr FixVector3 ToFixVector3() const { return {x, y, Fix64::Zero}; }

    /// What the vector contributes to a trace point: the wrapping sum of its raw values.
    constexpr std::int64_t Checksum() const { return Fix64::FastAdd(x, y).Checksum(); }
    bool Equals(const std::any& obj) const;
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

inline constexpr FixVector2 FixVector2::Zero{};

}  // namespace zorva
