/*
 * Interpolation, wrapping, damping and line crossing are computed here in fixed point, while
 * powers, logarithms and rounding to whole numbers pass through double and the C library. The
 * angle helpers build on DeltaAngle, which itself rests on Repeat, and work toward an unwrapped
 * target within half a turn of the current angle. Both intersection tests share one Crossing.
 * Nothing is stored between calls: the velocity that SmoothDamp updates belongs to the caller, who
 * passes it in again at the next step.
 */
#include "fixmath/FixMath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zorva {
namespace {

// A double has 53 significant bits, so from a magnitude of 2^21 on, the lowest of the 32 fraction
// bits can be lost here.
double Real(Fix64 number) {
    return static_cast<double>(number);
}

Fix64 Cross(FixVector2 a, FixVector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Two lines that cross, each running from its first point (at 0) through its second (at 1).
struct Crossing {
    /// Nothing for parallel lines, or when a line's two points coincide.
    static std::optional<Crossing> Of(FixVector2 p1, FixVector2 p2, FixVector2 p3, FixVector2 p4) {
        const FixVector2 first = p2 - p1;
        const FixVector2 second = p4 - p3;
        const Fix64 denominator = Cross(first, second);
        if (denominator == 0) return std::nullopt;
        // Taking the cross product with `second` cancels the unknown position on that line. For
        // (0,0)-(4,0) and (1,-1)-(1,3) this is 4 / 16 = 0.25, so the lines meet at (1,0).
        const Fix64 alongFirst = Cross(p3 - p1, second) / denominator;
        return Crossing{p1 + alongFirst * first, alongFirst, Cross(p3 - p1, first) / denominator};
    }

    bool IsOnBothSegments() const { return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1; }

    FixVector2 point;
    Fix64 alongFirst;
    Fix64 alongSecond;
};

}  // namespace

bool FixMathInternal::IsFlushToZeroEnabled() {
    const volatile float denormal = FloatMinDenormal;  // Volatile, so that the processor answers, not the compiler.
    return denormal == 0;
}

float FixMath::Epsilon() {
    return FixMathInternal::IsFlushToZeroEnabled() ? FixMathInternal::FloatMinNormal
                                                   : FixMathInternal::FloatMinDenormal;
}

// The check comes first because std::ranges::min has undefined behaviour on an empty range.
Fix64 FixMath::Min(std::span<const Fix64> values) {
    return values.empty() ? Fix64::Zero : std::ranges::min(values);
}

Fix64 FixMath::Max(std::span<const Fix64> values) {
    return values.empty() ? Fix64::Zero : std::ranges::max(values);
}

int FixMath::Min(std::span<const int> values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

int FixMath::Max(std::span<const int> values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

Fix64 FixMath::InverseLerp(Fix64 a, Fix64 b, Fix64 value) {
    return a == b ? Fix64::Zero : Clamp01((value - a) / (b - a));
}

// Flooring lifts negative input into range: -30 with length 360 becomes -30 + 360 = 330. The clamp
// absorbs rounding in the division. An unqualified Floor would pick this class's own, which goes
// through double.
Fix64 FixMath::Repeat(Fix64 t, Fix64 length) {
    return Clamp(t - Fix64::Floor(t / length) * length, Fix64::Zero, length);
}

// Folds a period of twice the length: 5 with length 3 gives 3 - |5 - 3| = 1.
Fix64 FixMath::PingPong(Fix64 t, Fix64 length) {
    return length - Abs(Repeat(t, length * 2) - length);
}

Fix64 FixMath::MoveTowards(Fix64 current, Fix64 target, Fix64 maxDelta) {
    const Fix64 way = target - current;
    return Abs(way) <= maxDelta ? target : current + Fix64::Sign(way) * maxDelta;
}

Fix64 FixMath::SmoothStep(Fix64 from, Fix64 to, Fix64 t) {
    t = Clamp01(t);
    const Fix64 weight = -2 * t * t * t + 3 * t * t;
    return to * weight + from * (1 - weight);
}

Fix64 FixMath::SmoothDamp(Fix64 current, Fix64 target, Fix64& currentVelocity, Fix64 smoothTime, Fix64 maxSpeed,
                          Fix64 deltaTime) {
    smoothTime = Max(Fix64::SmallValue, smoothTime);
    const Fix64 frequency = 2 / smoothTime;
    const Fix64 k = frequency * deltaTime;
    const Fix64 decay = 1 / (1 + k + 0.48 * k * k + 0.235 * k * k * k);  // About e^-k.

    const Fix64 maxOffset = maxSpeed * smoothTime;
    // Limiting the distance is what enforces maxSpeed; below, `current - offset` stands in for the
    // target.
    const Fix64 offset = Clamp(current - target, -maxOffset, maxOffset);
    const Fix64 drift = (currentVelocity + frequency * offset) * deltaTime;
    // `drift` needs the old velocity, so it must be computed before this update.
    currentVelocity = (currentVelocity - frequency * drift) * decay;
    const Fix64 next = current - offset + (offset + drift) * decay;

    // Also true when current already equals target and next is not above it, so a spring at rest
    // takes the branch below.
    const bool overshot = (target > current) == (next > target);
    if (!overshot) return next;
    currentVelocity = Fix64::Zero / deltaTime;  // A step of no time throws here.
    return target;
}

bool FixMath::Approximately(Fix64 a, Fix64 b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Fix64(Epsilon()) * 8);
}

// The result lies in (-180, 180]: from 10 to 350, Repeat gives 340, which becomes -20.
Fix64 FixMath::DeltaAngle(Fix64 current, Fix64 target) {
    const Fix64 delta = Repeat(target - current, CircleAngle);
    return delta > HalfCircleAngle ? delta - CircleAngle : delta;
}

Fix64 FixMath::LerpAngle(Fix64 a, Fix64 b, Fix64 t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// The result is not wrapped: from 350 toward 10, a maxDelta of 5 gives 355 and one of exactly 20
// gives 370, while a larger one returns 10 itself.
Fix64 FixMath::MoveTowardsAngle(Fix64 current, Fix64 target, Fix64 maxDelta) {
    const Fix64 delta = DeltaAngle(current, target);
    return Abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

Fix64 FixMath::SmoothDampAngle(Fix64 current, Fix64 target, Fix64& currentVelocity, Fix64 smoothTime, Fix64 maxSpeed,
                               Fix64 deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed, deltaTime);
}

Fix64 FixMath::Pow(Fix64 f, Fix64 p) {
    return Fix64(std::pow(Real(f), Real(p)));
}

Fix64 FixMath::Exp(Fix64 power) {
    return Fix64(std::exp(Real(power)));
}

Fix64 FixMath::Log(Fix64 f, Fix64 p) {
    return Fix64(std::log(Real(f)) / std::log(Real(p)));
}

Fix64 FixMath::Log(Fix64 f) {
    return Fix64(std::log(Real(f)));
}

Fix64 FixMath::Log10(Fix64 f) {
    return Fix64(std::log10(Real(f)));
}

// Sizes above absmax pass unchanged. With absmax 10 and gamma 2, -5 becomes -(0.5^2 * 10) = -2.5.
Fix64 FixMath::Gamma(Fix64 value, Fix64 absmax, Fix64 gamma) {
    const Fix64 size = Abs(value);
    const Fix64 corrected = size > absmax ? size : Pow(size / absmax, gamma) * absmax;
    return value < 0 ? -corrected : corrected;
}

Fix64 FixMath::Ceil(Fix64 f) {
    return Fix64(std::ceil(Real(f)));
}

Fix64 FixMath::Floor(Fix64 f) {
    return Fix64(std::floor(Real(f)));
}

// nearbyint follows the current rounding mode; by default ties go to even, so 2.5 gives 2.
Fix64 FixMath::Round(Fix64 f) {
    return Fix64(std::nearbyint(Real(f)));
}

bool FixMath::LineIntersection(FixVector2 p1, FixVector2 p2, FixVector2 p3, FixVector2 p4, FixVector2& result) {
    const auto crossing = Crossing::Of(p1, p2, p3, p4);
    if (!crossing) return false;
    result = crossing->point;
    return true;
}

// Parallel segments report false even where they overlap, since Crossing has no single point for
// them.
bool FixMath::LineSegmentIntersection(FixVector2 p1, FixVector2 p2, FixVector2 p3, FixVector2 p4, FixVector2& result) {
    const auto crossing = Crossing::Of(p1, p2, p3, p4);
    if (!crossing || !crossing->IsOnBothSegments()) return false;
    result = crossing->point;
    return true;
}

}  // namespace zorva
