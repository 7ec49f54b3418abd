#pragma once

#include "engine/math/FloatMath.h"

namespace zorva::engine {

/// A point or direction in the plane. `==` is approximate; `Equals` is exact.
struct Vector2 {
    float x = 0;
    float y = 0;

    static const Vector2 Zero, One, Up, Down, Left, Right;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    /// Axis 0 is x, any other is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr bool operator==(const Vector2& other) const {
        return (*this - other).SqrMagnitude() < math::Tolerance * math::Tolerance;
    }
    constexpr bool Equals(Vector2 other) const { return x == other.x && y == other.y; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > math::Tolerance ? *this / length : Vector2();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {math::Min(a.x, b.x), math::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {math::Max(a.x, b.x), math::Max(a.y, b.y)}; }
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, math::Clamp01(t));
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    /// In degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    /// In degrees, positive anticlockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
};

inline constexpr Vector2 Vector2::Zero{0, 0};
inline constexpr Vector2 Vector2::One{1, 1};
inline constexpr Vector2 Vector2::Up{0, 1};
inline constexpr Vector2 Vector2::Down{0, -1};
inline constexpr Vector2 Vector2::Left{-1, 0};
inline constexpr Vector2 Vector2::Right{1, 0};

}  // namespace zorva::engine
