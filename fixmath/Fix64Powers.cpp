// The logarithms and powers of Fix64. Every rounding in these series is part of the result.

#include <bit>

#include "base/Errors.h"
#include "fixmath/Fix64.h"

namespace zorva {
namespace {

/// 2^x for x in [0, 1), by the exponential series.
Fix64 Pow2OfFraction(Fix64 x) {
    Fix64 sum = Fix64::One;
    Fix64 term = Fix64::One;
    for (int i = 1; term != 0; ++i) {
        term = Fix64::FastMul(Fix64::FastMul(x, term), Fix64::Ln2) / i;
        sum += term;
    }
    return sum;
}

}  // namespace

Fix64 Fix64::Log2(Fix64 x) {
    if (x <= 0) throw ArgumentError("Non-positive value passed to Ln: x");

    const int exponent = static_cast<int>(std::bit_width(x.Bits())) - 1 - FRACTIONAL_PLACES;
    Fix64 mantissa = exponent < 0 ? x << -exponent : x >> exponent;

    // Each squaring of the mantissa, which stays in [1, 2), yields one more bit of the fraction.
    std::int64_t fraction = 0;
    for (int i = 0; i < FRACTIONAL_PLACES; ++i) {
        mantissa = FastMul(mantissa, mantissa);
        const int bit = mantissa >= Two;
        mantissa = mantissa >> bit;
        fraction = fraction << 1 | bit;
    }
    return Fix64(exponent) + FromRaw(fraction);
}

Fix64 Fix64::Ln(Fix64 x) {
    return FastMul(Log2(x), Ln2);
}

Fix64 Fix64::Pow2(Fix64 x) {
    if (x < 0) return One / Pow2(-x);
    if (x >= Log2Max) return MaxValue;
    return Pow2OfFraction(x - Floor(x)) << static_cast<int>(x);
}

Fix64 Fix64::Pow(Fix64 b, Fix64 exp) {
    if (b == One || exp == 0) return One;
    if (b == 0) {
        if (exp < 0) ThrowDivideByZero();
        return Zero;
    }
    return Pow2(exp * Log2(b));
}

}  // namespace zorva
