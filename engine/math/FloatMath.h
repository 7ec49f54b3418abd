#pragma once

#include <cmath>
#include <limits>

/// Single-precision helpers. Blends clamp their factor unless their name says otherwise; angles are in degrees.
namespace zorva::engine::math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Vectors closer than this are equal, and a vector no longer than this has no direction.
inline constexpr float Tolerance = 1e-5f;

/// Unlike std::clamp this is defined for min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from != to ? Clamp01((value - from) / (to - from)) : 0.0f;
}

/// Equal to within one part in a million.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// These saturate, and give 0 for NaN.
int TruncateToInt(float value);
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// `t` wrapped into 0..length.
float Repeat(float t, float length);
/// `t` reflected back and forth between 0 and length.
float PingPong(float t, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never passes it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace zorva::engine::math
