#pragma once

#include <limits>
#include <span>

#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"

namespace zorva {

/// What `FixMath::Epsilon` needs to know about this machine's floats.
struct FixMathInternal {
    static constexpr float FloatMinNormal = std::numeric_limits<float>::min();
    static constexpr float FloatMinDenormal = std::numeric_limits<float>::denorm_min();

    static bool IsFlushToZeroEnabled();
};

/// The usual toolbox of a game's math library, over Fix64. The integer overloads take `int` and nothing else.
struct FixMath {
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -Infinity;
    static constexpr Fix64 PI = Fix64::PI;
    /// These two do what their names say, unlike the pair in Fix64, and the reciprocal has other bits.
    static constexpr Fix64 Deg2Rad = PI * 2 / 360;
    static constexpr Fix64 Rad2Deg = 1 / Deg2Rad;
    static constexpr Fix64 RectAngle{90};
    static constexpr Fix64 HalfCircleAngle{180};
    static constexpr Fix64 CircleAngle{360};

    /// The smallest positive float that this machine tells from zero.
    static float Epsilon();

    static Fix64 Sin(Fix64 f) { return Fix64::Sin(f); }
    static Fix64 Cos(Fix64 f) { return Fix64::Cos(f); }
    static Fix64 Tan(Fix64 f) { return Fix64::Tan(f); }
    static Fix64 Asin(Fix64 f) { return Fix64::Asin(f); }
    static Fix64 Acos(Fix64 f) { return Fix64::Acos(f); }
    static Fix64 Atan(Fix64 f) { return Fix64::Atan(f); }
    static Fix64 Atan2(Fix64 y, Fix64 x) { return Fix64::Atan2(y, x); }
    static Fix64 Sqrt(Fix64 f) { return Fix64::Sqrt(f); }

    static constexpr Fix64 Abs(Fix64 f) { return Fix64::Abs(f); }
    /// The smallest `int` stays itself.
    static constexpr int Abs(std::same_as<int> auto value) {
        return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value;
    }
    /// Zero counts as positive.
    static constexpr Fix64 Sign(Fix64 f) { return f >= 0 ? Fix64::One : -Fix64::One; }

    static constexpr Fix64 Min(Fix64 a, Fix64 b) { return Fix64::Min(a, b); }
    static constexpr Fix64 Max(Fix64 a, Fix64 b) { return Fix64::Max(a, b); }
    static constexpr int Min(std::same_as<int> auto a, std::same_as<int> auto b) { return a < b ? a : b; }
    static constexpr int Max(std::same_as<int> auto a, std::same_as<int> auto b) { return a > b ? a : b; }
    /// Zero when there are no values.
    static Fix64 Min(std::span<const Fix64> values);
    static Fix64 Max(std::span<const Fix64> values);
    static int Min(std::span<const int> values);
    static int Max(std::span<const int> values);

    /// The lower bound is tested first, which matters when the bounds are crossed.
    template <class T>
    requires std::same_as<T, Fix64> || std::same_as<T, int>
    static constexpr T Clamp(T value, T min, T max) {
        if (value < min) return min;
        return value > max ? max : value;
    }
    static constexpr Fix64 Clamp01(Fix64 value) { return Clamp(value, Fix64::Zero, Fix64::One); }

    static constexpr Fix64 Lerp(Fix64 a, Fix64 b, Fix64 t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static constexpr Fix64 LerpUnclamped(Fix64 a, Fix64 b, Fix64 t) { return a + (b - a) * t; }
    static Fix64 InverseLerp(Fix64 a, Fix64 b, Fix64 value);
    static Fix64 Repeat(Fix64 t, Fix64 length);
    static Fix64 PingPong(Fix64 t, Fix64 length);
    static Fix64 MoveTowards(Fix64 current, Fix64 target, Fix64 maxDelta);
    static Fix64 SmoothStep(Fix64 from, Fix64 to, Fix64 t);
    /// One step of a critically damped spring that never overshoots.
    static Fix64 SmoothDamp(Fix64 current, Fix64 target, Fix64& currentVelocity, Fix64 smoothTime, Fix64 maxSpeed,
                            Fix64 deltaTime);
    /// Whether the difference is below a millionth of the larger magnitude; so never for zero or tiny numbers.
    static bool Approximately(Fix64 a, Fix64 b);

    // Angles in degrees, taking the shorter way round.
    static Fix64 DeltaAngle(Fix64 current, Fix64 target);
    static Fix64 LerpAngle(Fix64 a, Fix64 b, Fix64 t);
    static Fix64 MoveTowardsAngle(Fix64 current, Fix64 target, Fix64 maxDelta);
    static Fix64 SmoothDampAngle(Fix64 current, Fix64 target, Fix64& currentVelocity, Fix64 smoothTime, Fix64 maxSpeed,
                                 Fix64 deltaTime);

    // These go through `double` and the C library. Battle logic must not call them.
    static Fix64 Pow(Fix64 f, Fix64 p);
    static Fix64 Exp(Fix64 power);
    static Fix64 Log(Fix64 f, Fix64 p);
    static Fix64 Log(Fix64 f);
    static Fix64 Log10(Fix64 f);
    static Fix64 Gamma(Fix64 value, Fix64 absmax, Fix64 gamma);
    static Fix64 Ceil(Fix64 f);
    static Fix64 Floor(Fix64 f);
    static Fix64 Round(Fix64 f);
    static int CeilToInt(Fix64 f) { return static_cast<int>(Ceil(f)); }
    static int FloorToInt(Fix64 f) { return static_cast<int>(Floor(f)); }
    static int RoundToInt(Fix64 f) { return static_cast<int>(Round(f)); }

    /// Where the line through `p1` and `p2` meets that through `p3` and `p4`. `result` is written only on success.
    static bool LineIntersection(FixVector2 p1, FixVector2 p2, FixVector2 p3, FixVector2 p4, FixVector2& result);
    /// The same for segments; touching at an end counts.
    static bool LineSegmentIntersection(FixVector2 p1, FixVector2 p2, FixVector2 p3, FixVector2 p4, FixVector2& result);

    /// A non-negative number made of the eight bytes that `fillBytes` writes, the lowest first.
    static std::int64_t RandomToLong(std::invocable<std::span<std::uint8_t>> auto&& fillBytes) {
        std::uint8_t bytes[8] = {};
        fillBytes(std::span<std::uint8_t>(bytes));
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
        return static_cast<std::int64_t>(value & INT64_MAX);
    }
};

}  // namespace zorva
