/*
 * A three-float value type whose operators return new values and work component by component. The
 * compound operators are built on the plain ones, and the length and distance functions rest on
 * `SqrMagnitude`, so a change there reaches `==`, `Magnitude`, `Normalized` and `Distance` alike.
 * Whatever needs no square root or angle is constexpr and can be used in constants.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace zorva::engine {

/// A point or direction in left-handed space: x right, y up, z forward. `==` is approximate; `Equals` is exact.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // The struct is still incomplete here, so its own constants can only be declared; their values
    // follow after the closing brace.
    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a 2D value does not slip into 3D arithmetic with a z of 0 unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

    constexpr Vector2 XY() const { return {x, y}; }

    /// Axis 0 is x, 1 is y, any other is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    // A zero divisor is not caught and gives infinities or NaN, which is why `Normalized` checks
    // the length before it divides.
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    // Compares squares to spare the root. Being approximate, it is not transitive: a can equal b
    // and b equal c while a differs from c, so it does not suit hashing or sorting. A NaN
    // component makes the result false, even against itself.
    constexpr bool operator==(const Vector3& other) const {
        return (*this - other).SqrMagnitude() < math::Tolerance * math::Tolerance;
    }
    constexpr bool Equals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for a vector too short to have a direction.
    Vector3 Normalized() const {
        const float length = Magnitude();
        // The comparison is also false for a NaN length, so such a vector becomes zero too.
        return length > math::Tolerance ? *this / length : Vector3();
    }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands decides the sign: `Right` x `Up` gives (0, 0, 1), which is
    // `Forward`, and `Up` x `Right` gives `Back`. The length is twice the area of the triangle
    // that a and b span.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {math::Min(a.x, b.x), math::Min(a.y, b.y), math::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {math::Max(a.x, b.x), math::Max(a.y, b.y), math::Max(a.z, b.z)};
    }
    // A `t` outside 0..1 runs past the ends: from 2 to 6 at 1.5 gives 2 + 4 * 1.5 = 8.
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, math::Clamp01(t));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// In degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    /// Turns the direction along the arc and blends the length.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    static Vector3 Project(Vector3 vector, Vector3 onto);
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    /// One step of a critically damped spring that reaches `target` in about `smoothTime` and never passes it.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

// Inline lets each source file that includes this header share one definition, and constexpr gives
// the value before any dynamic initialisation runs.
inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

}  // namespace zorva::engine
