#pragma once

#include <any>
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorva {

/// The built-in numbers that may stand beside a Fix64 in an operator. The match is exact, so that a float is never
/// cut to an int and a 64-bit integer never wraps unnoticed.
template <class T>
concept FixOperand = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

/// The battle's number: a signed 64-bit raw value with 32 fraction bits. Every operation gives the same bits on every
/// machine. Operators saturate; the `Fast` functions and the shifts wrap. Nothing converts implicitly.
class Fix64 {
public:
    static constexpr int NUM_BITS = 64;
    static constexpr int FRACTIONAL_PLACES = 32;

    // Raw values.
    static constexpr std::int64_t MAX_VALUE = INT64_MAX;
    static constexpr std::int64_t MIN_VALUE = INT64_MIN;
    static constexpr std::int64_t ONE = std::int64_t{1} << FRACTIONAL_PLACES;
    static constexpr std::int64_t Pi = 0x3'243F'6A88;
    static constexpr std::int64_t PI_OVER_2 = 0x1'921F'B544;
    static constexpr std::int64_t PI_TIMES_2 = 0x6'487E'D511;  // One unit more than 2 * Pi.
    static constexpr std::int64_t LN2 = 0xB172'17F7;
    static constexpr std::int64_t LOG2MAX = 31 * ONE;
    static constexpr std::int64_t LOG2MIN = -32 * ONE;

    /// The step between two neighbouring numbers, as decimal text.
    static constexpr std::string_view Precision = "0.0000000002328306436538696289";

    // All of these are constant expressions, defined below the class.
    static const Fix64 MaxValue, MinValue, Zero, One, Two, Half, IgnoreValue, SmallValue;
    static const Fix64 PI, PiOver2, PiTimes2, Circle, Log2Max, Log2Min, Ln2, LutInterval;
    /// Mind the names: `Rad2Deg` turns degrees into radians and `Deg2Rad` the reverse. The battle relies on it.
    static const Fix64 Rad2Deg, Deg2Rad;

    constexpr Fix64() = default;
    constexpr explicit Fix64(int value) : m_rawValue(value * ONE) {}
    /// A whole number, not a raw value: only its low 32 bits survive.
    constexpr explicit Fix64(std::int64_t value)
        : m_rawValue(static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << FRACTIONAL_PLACES)) {}
    /// Truncates toward zero, so 0.8f, 0.8 and "0.8" need not agree. Saturates; NaN gives zero.
    constexpr explicit Fix64(double value) : m_rawValue(RawOf(value)) {}
    constexpr explicit Fix64(float value) : m_rawValue(RawOf(static_cast<double>(value))) {}

    static constexpr Fix64 FromRaw(std::int64_t rawValue) {
        Fix64 number;
        number.m_rawValue = rawValue;
        return number;
    }
    constexpr std::int64_t RawValue() const { return m_rawValue; }
    constexpr void SetRawValue(std::int64_t rawValue) { m_rawValue = rawValue; }
    /// What the number contributes to a trace point.
    constexpr std::int64_t Checksum() const { return m_rawValue; }

    /// The integer conversions round down: -0.5 gives -1.
    constexpr explicit operator int() const { return static_cast<int>(m_rawValue >> FRACTIONAL_PLACES); }
    constexpr explicit operator std::int64_t() const { return m_rawValue >> FRACTIONAL_PLACES; }
    constexpr explicit operator float() const { return static_cast<float>(m_rawValue) * 0x1p-32f; }
    constexpr explicit operator double() const { return static_cast<double>(m_rawValue) * 0x1p-32; }

    friend constexpr Fix64 operator+(Fix64 x, Fix64 y) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(x.m_rawValue, y.m_rawValue, &sum)) return Saturated(x.m_rawValue < 0);
        return FromRaw(sum);
    }

    friend constexpr Fix64 operator-(Fix64 x, Fix64 y) {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(x.m_rawValue, y.m_rawValue, &difference)) return Saturated(x.m_rawValue < 0);
        return FromRaw(difference);
    }

    /// Rounds toward negative infinity.
    friend constexpr Fix64 operator*(Fix64 x, Fix64 y) {
        const Wide product = Wide{x.m_rawValue} * y.m_rawValue;
        const auto high = static_cast<std::int64_t>(product >> NUM_BITS);
        if (high != static_cast<std::int32_t>(high)) [[unlikely]] {
            return Saturated(high < 0);
        }
        return FromRaw(static_cast<std::int64_t>(product >> FRACTIONAL_PLACES));
    }

    /// Rounds to nearest, halves away from zero. Throws for a zero divisor.
    friend constexpr Fix64 operator/(Fix64 x, Fix64 y) {
        if (y.m_rawValue == 0) ThrowDivideByZero();
        const bool negative = (x.m_rawValue ^ y.m_rawValue) < 0;
        const std::uint64_t divisor = y.RawMagnitude();
        const UnsignedWide quotient = ((UnsignedWide{x.RawMagnitude()} << FRACTIONAL_PLACES) + divisor / 2) / divisor;
        if (quotient > MAX_VALUE) [[unlikely]] {
            return Saturated(negative);
        }
        const auto magnitude = static_cast<std::int64_t>(quotient);
        return FromRaw(negative ? -magnitude : magnitude);
    }

    /// Takes the sign of `x`. Throws for a zero divisor.
    friend constexpr Fix64 operator%(Fix64 x, Fix64 y) {
        if (y.m_rawValue == 0) ThrowDivideByZero();
        return FromRaw(y.m_rawValue == -1 ? 0 : x.m_rawValue % y.m_rawValue);  // MinValue % -1 would trap.
    }

    friend constexpr Fix64 operator-(Fix64 x) { return Fix64() - x; }
    friend constexpr Fix64 operator<<(Fix64 x, int bits) { return Wrapped(x.Bits() << (bits & (NUM_BITS - 1))); }
    friend constexpr Fix64 operator>>(Fix64 x, int bits) { return FromRaw(x.m_rawValue >> (bits & (NUM_BITS - 1))); }

    friend constexpr Fix64 operator+(Fix64 x, FixOperand auto y) { return x + Fix64(y); }
    friend constexpr Fix64 operator-(Fix64 x, FixOperand auto y) { return x - Fix64(y); }
    friend constexpr Fix64 operator*(Fix64 x, FixOperand auto y) { return x * Fix64(y); }
    friend constexpr Fix64 operator/(Fix64 x, FixOperand auto y) { return x / Fix64(y); }
    friend constexpr Fix64 operator+(FixOperand auto x, Fix64 y) { return Fix64(x) + y; }
    friend constexpr Fix64 operator-(FixOperand auto x, Fix64 y) { return Fix64(x) - y; }
    friend constexpr Fix64 operator*(FixOperand auto x, Fix64 y) { return Fix64(x) * y; }
    friend constexpr Fix64 operator/(FixOperand auto x, Fix64 y) { return Fix64(x) / y; }

    constexpr Fix64& operator+=(auto y) { return *this = *this + y; }
    constexpr Fix64& operator-=(auto y) { return *this = *this - y; }
    constexpr Fix64& operator*=(auto y) { return *this = *this * y; }
    constexpr Fix64& operator/=(auto y) { return *this = *this / y; }

    friend constexpr bool operator==(Fix64, Fix64) = default;
    friend constexpr std::strong_ordering operator<=>(Fix64, Fix64) = default;
    friend constexpr bool operator==(Fix64 x, FixOperand auto y) { return x == Fix64(y); }
    friend constexpr std::strong_ordering operator<=>(Fix64 x, FixOperand auto y) { return x <=> Fix64(y); }

    static constexpr Fix64 FastAdd(Fix64 x, Fix64 y) { return Wrapped(x.Bits() + y.Bits()); }
    static constexpr Fix64 FastSub(Fix64 x, Fix64 y) { return Wrapped(x.Bits() - y.Bits()); }
    static constexpr Fix64 FastMul(Fix64 x, Fix64 y) {
        return FromRaw(static_cast<std::int64_t>((Wide{x.m_rawValue} * y.m_rawValue) >> FRACTIONAL_PLACES));
    }
    static constexpr Fix64 FastMod(Fix64 x, Fix64 y) { return x % y; }
    static constexpr Fix64 FastAbs(Fix64 x) { return Wrapped(x.RawMagnitude()); }

    static constexpr int Sign(Fix64 x) { return x.CompareTo(Fix64()); }
    static constexpr Fix64 Abs(Fix64 x) { return x.m_rawValue < 0 ? -x : x; }
    static constexpr Fix64 Max(Fix64 value1, Fix64 value2) { return value1 > value2 ? value1 : value2; }
    static constexpr Fix64 Min(Fix64 value1, Fix64 value2) { return value1 < value2 ? value1 : value2; }
    static constexpr Fix64 Floor(Fix64 x) { return FromRaw(x.m_rawValue & ~FractionMask); }
    static constexpr Fix64 Ceiling(Fix64 x) { return Floor(x) == x ? x : Floor(x) + 1; }
    /// Halves go to the even neighbour.
    static constexpr Fix64 Round(Fix64 x) {
        const bool odd = (x.m_rawValue & ONE) != 0;
        const bool up = (x.m_rawValue & FractionMask) + odd > ONE / 2;
        return Floor(x) + static_cast<int>(up);
    }

    /// Correctly rounded. Throws for a negative number.
    static Fix64 Sqrt(Fix64 x) {
        if (x.m_rawValue < 0) ThrowNegativeRoot();
        // The floating-point root is only a guess, good to a small part of a unit: the nearest root is the truncated
        // guess or its successor, and the exact remainder (small, so its low 64 bits do) decides which.
        const auto guess = static_cast<std::int64_t>(__builtin_sqrt(static_cast<double>(x.m_rawValue)) * 0x1p16);
        const std::uint64_t square = static_cast<std::uint64_t>(guess) * static_cast<std::uint64_t>(guess);
        const auto remainder = static_cast<std::int64_t>((x.Bits() << FRACTIONAL_PLACES) - square);
        return FromRaw(guess + (remainder > guess));
    }

    /// The logarithms throw unless `x` is positive.
    static Fix64 Log2(Fix64 x);
    static Fix64 Ln(Fix64 x);
    static Fix64 Pow2(Fix64 x);
    /// Goes through the logarithm: `Pow(x, Two)` is not `x * x`, and a negative base throws.
    static Fix64 Pow(Fix64 b, Fix64 exp);

    // Angles are in radians. The `Fast` forms read the table without interpolating.
    static Fix64 Sin(Fix64 x);
    static Fix64 FastSin(Fix64 x);
    static Fix64 Cos(Fix64 x);
    static Fix64 FastCos(Fix64 x);
    static Fix64 Tan(Fix64 x);
    static Fix64 Atan(Fix64 z);
    /// An approximation, up to 0.005 off.
    static Fix64 Atan2(Fix64 y, Fix64 x);
    /// Throws outside [-1, 1].
    static Fix64 Acos(Fix64 x);
    /// Zero outside [-1, 1].
    static Fix64 Asin(Fix64 x);

    /// Raw sines and tangents over a quarter wave. Each table is built at its first use, from any thread.
    static constexpr int LUT_SIZE = PI_OVER_2 >> 15;
    using Lut = std::int64_t[LUT_SIZE];
    static const Lut& SinLut();
    static const Lut& TanLut();

    constexpr int CompareTo(Fix64 other) const {
        return (m_rawValue > other.m_rawValue) - (m_rawValue < other.m_rawValue);
    }
    constexpr bool Equals(Fix64 other) const { return *this == other; }
    bool Equals(const std::any& obj) const;
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(m_rawValue ^ (m_rawValue >> 32)); }

    /// At most ten fraction digits, rounded: `Parse` need not give the number back.
    std::string ToString() const;
    /// Formats are not supported: always throws.
    std::string ToString(std::string_view format) const;
    /// The exact value, which `Parse` does give back.
    std::string ToDecimal() const;

    /// Reads leading blanks, an optional '-', digits and an optional '.' with digits; either run of digits may be
    /// empty. The fraction is truncated and a value out of range saturates. Empty text and text of blanks alone are
    /// refused; `ret` is zero on refusal.
    static bool TryParse(std::string_view value, Fix64& ret);
    /// As `TryParse`; refused text is zero.
    static Fix64 Parse(std::string_view value);

private:
    __extension__ using Wide = __int128;
    __extension__ using UnsignedWide = unsigned __int128;

    static constexpr std::int64_t FractionMask = ONE - 1;

    static constexpr std::int64_t RawOf(double value) {
        if (value >= 0x1p31) return MAX_VALUE;
        if (value > -0x1p31) return static_cast<std::int64_t>(value * 0x1p32);
        return value < 0 ? MIN_VALUE : 0;
    }
    static constexpr Fix64 Saturated(bool negative) { return FromRaw(negative ? MIN_VALUE : MAX_VALUE); }
    static constexpr Fix64 Wrapped(std::uint64_t bits) { return FromRaw(static_cast<std::int64_t>(bits)); }
    constexpr std::uint64_t Bits() const { return static_cast<std::uint64_t>(m_rawValue); }
    constexpr std::uint64_t RawMagnitude() const { return m_rawValue < 0 ? 0 - Bits() : Bits(); }

    [[noreturn]] static void ThrowDivideByZero();
    [[noreturn]] static void ThrowNegativeRoot();

    std::int64_t m_rawValue = 0;
};

inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE);
inline constexpr Fix64 Fix64::Zero = FromRaw(0);
inline constexpr Fix64 Fix64::One = FromRaw(ONE);
inline constexpr Fix64 Fix64::Two = One * 2;
inline constexpr Fix64 Fix64::Half = One / 2;
inline constexpr Fix64 Fix64::IgnoreValue = FromRaw(4294);
inline constexpr Fix64 Fix64::SmallValue = FromRaw(429496);
inline constexpr Fix64 Fix64::PI = FromRaw(Pi);
inline constexpr Fix64 Fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr Fix64 Fix64::PiTimes2 = FromRaw(PI_TIMES_2);
inline constexpr Fix64 Fix64::Circle = Fix64(360);
inline constexpr Fix64 Fix64::Rad2Deg = PI * 2 / Circle;
inline constexpr Fix64 Fix64::Deg2Rad = Circle / (PI * 2);
inline constexpr Fix64 Fix64::Log2Max = FromRaw(LOG2MAX);
inline constexpr Fix64 Fix64::Log2Min = FromRaw(LOG2MIN);
inline constexpr Fix64 Fix64::Ln2 = FromRaw(LN2);
inline constexpr Fix64 Fix64::LutInterval = (LUT_SIZE - 1) / PiOver2;

}  // namespace zorva
