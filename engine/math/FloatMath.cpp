/*
 * Implements the wrapping, angle and easing helpers, which build on one another: `LerpAngle` uses
 * `DeltaAngle`, which uses `Repeat`.
 */
#include "engine/math/FloatMath.h"

#include "base/Numbers.h"
#include "engine/math/Vector3.h"

namespace zorva::engine::math {

bool Approximately(float a, float b) {
    // The relative tolerance vanishes at zero, so this floor is what lets 0 equal 0 under the
    // strict comparison.
    constexpr float smallest = std::numeric_limits<float>::denorm_min() * 8;
    return std::abs(b - a) < Max(1e-6f * Max(std::abs(a), std::abs(b)), smallest);
}

int TruncateToInt(float value) {
    return SaturatingCast<int>(value);
}

float Repeat(float t, float length) {
    // Flooring brings negative values into range too: -30 over 360 gives -30 + 360 = 330. The
    // clamp catches rounding errors.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 alongX(velocity, 0, 0);
    const Vector3 result =
        Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, alongX, smoothTime, maxSpeed, deltaTime);
    velocity = alongX.x;
    return result.x;
}

}  // namespace zorva::engine::math
