/*
 * Checks Fix64 in two ways: against reference results worked out here in 128-bit integers, and
 * against tables of fixed raw values. The reference checks draw on Boundaries and
 * BoundariesAndSeeded, which give the same numbers on each call, and bring exact results back into
 * range through Saturate. The tables go through ExpectAll and pin saturation, rounding,
 * conversion, text and function results bit by bit. The last tests look into the sine and tangent
 * tables, also from several threads at once.
 */
#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "fixmath/Fix64.h"
#include "fixmath/Fix64MagicNumber.h"
#include "tests/fixmath/Fixtures.h"

namespace zorva {
namespace {

constexpr Fix64 Zero = Fix64::Zero, One = Fix64::One, Two = Fix64::Two, Half = Fix64::Half;
constexpr Fix64 Highest = Fix64::MaxValue, Lowest = Fix64::MinValue, PI = Fix64::PI, PiOver2 = Fix64::PiOver2;

// Overloads that leave different traces must never be chosen by an implicit conversion.
static_assert(!std::is_convertible_v<int, Fix64> && !std::is_convertible_v<Fix64, int>);
// A 64-bit integer has to be turned into a Fix64 explicitly before it can be multiplied.
static_assert(!std::is_invocable_v<std::multiplies<>, Fix64, std::int64_t>);
static_assert(!std::is_constructible_v<FixVector2, float, float>);

using Wide = __int128;
// Held as a Wide so that products with it are computed in 128 bits: a 64-bit raw value times 2^32
// needs up to 96 bits.
constexpr Wide WideOne = Fix64::ONE;

// The clamp has to come before the cast, which would otherwise keep the low 64 bits and turn 2^63
// into the lowest value instead of the highest.
Fix64 Saturate(Wide raw) {
    return Raw(static_cast<std::int64_t>(std::clamp<Wide>(raw, INT64_MIN, INT64_MAX)));
}

/// Both neighbours of every power of two, in both signs, and some corners known to be hard.
std::vector<Fix64> Boundaries() {
    std::vector<Fix64> numbers = {Raw(-0x7FFF'FFFF'4000'0000), Raw(0x40B8'461F'3EA5'5506)};
    for (int bit = 0; bit < 64; ++bit) {
        for (int step : {-1, 0, 1}) {
            // Computed as a Wide because bit 63 leaves the 64-bit range: 2^63 and 2^63 + 1
            // saturate to the highest value, while -2^63 is the lowest exactly. Duplicates, such
            // as the two zeros from bit 0 with step -1, do no harm.
            for (int sign : {-1, 1}) numbers.push_back(Saturate(sign * ((Wide{1} << bit) + step)));
        }
    }
    return numbers;
}

std::vector<Fix64> BoundariesAndSeeded() {
    std::vector<Fix64> numbers = Boundaries();
    OperandSource source;
    for (int i = 0; i < 50'000; ++i) numbers.push_back(source.NextOfAnySize());
    return numbers;
}

// The ASSERT macros return from this function alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop at the first bad pair.
void CheckArithmetic(Fix64 x, Fix64 y) {
    const Wide a = x.RawValue(), b = y.RawValue();
    ASSERT_EQ(x + y, Saturate(a + b)) << x.RawValue() << " + " << y.RawValue();
    ASSERT_EQ(x - y, Saturate(a - b)) << x.RawValue() << " - " << y.RawValue();
    // Multiplication rounds down, but integer division truncates toward zero, so one is taken off
    // when the remainder is negative. Raw -1 times a half is -2^31 / 2^32: the quotient is 0, the
    // remainder is negative and the result is -1.
    const Wide flooredProduct = a * b / WideOne - (a * b % WideOne < 0);
    ASSERT_EQ(x * y, Saturate(flooredProduct)) << x.RawValue() << " * " << y.RawValue();
    // FastMul keeps the low 64 bits of the same floored product where the operator saturates.
    ASSERT_EQ(Fix64::FastMul(x, y), Raw(static_cast<std::int64_t>(flooredProduct)));
    // Leaves here because the reference divisions below would themselves divide by zero.
    if (b == 0) {
        ASSERT_THROW(x / y, DivideByZeroError);
        ASSERT_THROW(x % y, DivideByZeroError);
        return;
    }
    // The quotient in half raw units, so that its last bit tells whether to round. Adding the
    // remainder by 2 rounds ties away from zero: raw 1 / 2 gives 1 half unit and 0 + 1 = 1, raw -1
    // / 2 gives -1 half unit and 0 - 1 = -1.
    const Wide halfUnits = 2 * a * WideOne / b;
    ASSERT_EQ(x / y, Saturate(halfUnits / 2 + halfUnits % 2)) << x.RawValue() << " / " << y.RawValue();
    // The remainder takes the sign of x. In 128 bits the lowest value divided by raw -1 doesn't
    // overflow, and the remainder is simply zero.
    ASSERT_EQ(x % y, Saturate(a - a / b * b)) << x.RawValue() << " % " << y.RawValue();
}

// All ordered pairs of the 386 boundary numbers come first, about 149,000 of them. The longer list
// is too big for that, so there a number meets just its predecessor.
TEST(Fix64, ArithmeticMatchesExactIntegers) {
    const std::vector<Fix64> boundaries = Boundaries();
    for (Fix64 x : boundaries) {
        for (Fix64 y : boundaries) ASSERT_NO_FATAL_FAILURE(CheckArithmetic(x, y));
    }
    const std::vector<Fix64> numbers = BoundariesAndSeeded();
    for (size_t i = 1; i < numbers.size(); ++i) ASSERT_NO_FATAL_FAILURE(CheckArithmetic(numbers[i - 1], numbers[i]));
}

TEST(Fix64, SqrtGivesTheNearestRoot) {
    std::vector<Fix64> numbers = BoundariesAndSeeded();
    for (Fix64 x : BoundariesAndSeeded()) {
        const Wide root = x.RawValue() >> 16;  // Squares that put the root next to a half unit.
        // The raw root of this square is the square root of root * (root + 1), a little below root
        // + 1/2, where rounding is hardest. Negative roots serve too, as -3 * -2 = 6.
        numbers.push_back(Saturate(root * (root + 1) / WideOne));
    }
    for (Fix64 x : numbers) {
        if (x < 0) {
            ASSERT_THROW(Fix64::Sqrt(x), ArgumentError) << x.RawValue();
            continue;
        }
        // Zero would fail the check below, since (0 - 1) squared is 1 and not less than 0.
        if (x == 0) continue;  // Checked with the known values.
        const Wide twiceRoot = 2 * Wide{Fix64::Sqrt(x).RawValue()};
        const Wide square = 4 * WideOne * x.RawValue();
        // A root r is the nearest when the exact root lies within half a unit of it, here doubled
        // and squared to stay in integers. For raw 1, r is 65536: 131071^2 < 131072^2 < 131073^2.
        // Ties can't occur, because the outer squares are odd and the middle is a multiple of 4.
        ASSERT_TRUE((twiceRoot - 1) * (twiceRoot - 1) < square && square < (twiceRoot + 1) * (twiceRoot + 1))
            << x.RawValue();
    }
}

TEST(Fix64, ConstantsHaveTheirBits) {
    using Magic = Fix64MagicNumber;
    // Several of the magic numbers carry the precision of a float. NUMBER_0P8 is 0xCCCC'CD00, as
    // 0.8f converts, while parsing "0.8" gives 0xCCCC'CCCC. PiTimes2 is one raw unit more than PI
    // doubled, so the two can't replace each other.
    ExpectAll<Fix64>({
        {Fix64::Rad2Deg, Raw(0x477'D1A9)},
        {Fix64::Deg2Rad, Raw(0x39'4BB8'34D1)},
        {Fix64::LutInterval, Raw(0x1'FFFF'1934'9798)},
        {Fix64::PiTimes2, PI * 2 + Raw(1)},
        {Two, Raw(0x2'0000'0000)},
        {Half, Raw(0x8000'0000)},
        {Fix64::Circle, Raw(0x168'0000'0000)},
        {Magic::GRAVITY, Raw(-0x9'CF5C'3000)},
        {Magic::NUMBER_0P14, Raw(0x23D7'0A40)},
        {Magic::NUMBER_0P8, Raw(0xCCCC'CD00)},
        {Magic::NUMBER_0P1, Raw(0x1999'99A0)},
        {Magic::FRAME_30, Raw(0x888'8890)},
        {Magic::NUMBER_0P3, Raw(0x4CCC'CD00)},
        {Magic::NUMBER_N0P3, Raw(-0x4CCC'CD00)},
        {Magic::NUMBER_1P5, Raw(0x1'8000'0000)},
        {Magic::NUMBER_N6P5, Raw(-0x6'8000'0000)},
        {Magic::NUMBER_0P6, Raw(0x9999'9A00)},
        {Magic::NUMBER_7P75, Raw(0x7'C000'0000)},
        {Magic::NUMBER_N2P5, Raw(-0x2'8000'0000)},
        {Magic::NUMBER_0P01, Raw(0x28F'5C28)},
        {Magic::NUMBER_N1P53, Raw(-0x1'87AE'1400)},
        {Magic::NUMBER_N0P45, Raw(-0x7333'3300)},
        {Magic::NUMBER_2P8, Raw(0x2'CCCC'CC00)},
        {Magic::NUMBER_8P57, Raw(0x8'91EB'8000)},
        {Magic::NegativeOne, Raw(-0x1'0000'0000)},
        {Magic::TEN, Raw(0xA'0000'0000)},
        {Magic::ONE_THOUSAND, Raw(0x3E8'0000'0000)},
        {Magic::ONE_HUNDRED, Raw(0x64'0000'0000)},
        {Magic::NINE, Raw(0x9'0000'0000)},
        {Magic::AutoFallingHoneyPosMinX, Raw(0x4'547A'E000)},
        {Magic::AutoFallingHoneyPosMaxX, Raw(0x7'3333'3000)},
    });
}

// Shift counts are taken modulo 64, so << 65 shifts by 1 and >> -1 by 63. The lowest value is the
// one to watch: its negation doesn't fit, so operators give the highest value and FastAbs gives it
// back unchanged.
TEST(Fix64, OperatorsSaturateAndFastFormsWrap) {
    ExpectAll<Fix64>({
        {Highest + One, Highest},
        {Lowest - One, Lowest},
        {Lowest + Lowest, Lowest},
        {0 - Lowest, Highest},
        {-Lowest, Highest},
        {Fix64::Abs(Lowest), Highest},
        {Raw(1) * Half, Zero},
        {Raw(-1) * Half, Raw(-1)},
        {Lowest * -One, Highest},
        {Lowest / -One, Highest},
        {Lowest / One, Lowest},
        {Highest / Half, Highest},
        {Lowest % Raw(-1), Zero},
        {One / 3, Raw(0x5555'5555)},
        {Raw(1) / Two, Raw(1)},
        {Raw(-1) / Two, Raw(-1)},
        {3 / Two, N(1.5)},
        {One * 0.8f, Raw(0xCCCC'CD00)},
        {0.8 - One, Raw(0xCCCC'CCCC) - 1},
        {Fix64::FastAdd(Highest, Raw(1)), Lowest},
        {Fix64::FastSub(Lowest, Raw(1)), Highest},
        {Fix64::FastAbs(Lowest), Lowest},
        {Fix64::FastMod(Lowest, Raw(-1)), Zero},
        {One << 31, Lowest},
        {One << 65, Two},
        {-One >> -1, Raw(-1)},
    });
    // The divisor is converted first: 1e-10 * 2^32 is about 0.43, which truncates to raw zero.
    EXPECT_THROW(One / 1e-10, DivideByZeroError);
}

// Round takes ties to the even neighbour, so 2.5 goes to 2 and -3.5 to -4, and one raw unit beside
// a tie decides it. Near the top, where the next whole number doesn't fit, Ceiling and Round give
// the highest value.
TEST(Fix64, RoundsToWholeNumbers) {
    ExpectAll<Fix64>({
        {Fix64::Floor(N(-0.5)), N(-1)},
        {Fix64::Ceiling(N(0.25)), One},
        {Fix64::Ceiling(N(-1.5)), N(-1)},
        {Fix64::Ceiling(Two), Two},
        {Fix64::Ceiling(Highest), Highest},
        {Fix64::Round(Half), Zero},
        {Fix64::Round(Half + Raw(1)), One},
        {Fix64::Round(N(1.5) - Raw(1)), One},
        {Fix64::Round(N(1.5)), Two},
        {Fix64::Round(N(2.5)), Two},
        {Fix64::Round(N(-2.5)), N(-2)},
        {Fix64::Round(N(-3.5)), N(-4)},
        {Fix64::Round(Highest), Highest},
    });
}

// Floating-point input truncates toward zero, saturates and turns NaN into zero. A 64-bit integer
// instead loses its upper half without saturating: 2^32 becomes zero.
TEST(Fix64, ConvertsEachBuiltInTypeItsOwnWay) {
    ExpectAll<Fix64>({
        {Fix64(INT32_MIN), Lowest},
        {Fix64(std::int64_t{3}), N(3)},
        {Fix64(std::int64_t{1} << 32), Zero},
        {Fix64(0.1f), Raw(0x1999'99A0)},
        {Fix64(-0.1), Raw(-0x1999'9999)},
        {Fix64(0x1p31f), Highest},
        {Fix64(-1e300), Lowest},
        {Fix64(INFINITY), Highest},
        {Fix64(NAN), Zero},
    });
    // Conversion to integers rounds down, unlike a cast from double, which would give 0 here.
    EXPECT_EQ(static_cast<int>(-Half), -1);
    EXPECT_EQ(static_cast<std::int64_t>(-Half), -1);
    // Just above a tie: going through double would round this down.
    EXPECT_EQ(static_cast<float>(Raw(0x4000'0040'0000'0001)), 0x1.000002p30f);
}

// The hash is the upper half of the raw value xor the lower: 1 ^ 1 = 0, and for raw -2 it is
// 0xFFFF'FFFF ^ 0xFFFF'FFFE = 1. Equals on an std::any wants a Fix64 inside, so an int 1 is not
// equal to One.
TEST(Fix64, ComparesAndHashesRawValues) {
    EXPECT_TRUE(Two + Raw(1) > 2 && Two >= 2 && Two <= 2 && Raw(-1) < 0.f && Raw(0xCCCC'CCCC) < 0.8f);
    EXPECT_EQ(Lowest.CompareTo(Highest), -1);
    EXPECT_EQ(Fix64::Sign(Zero), 0);
    EXPECT_EQ(Raw(0x1'0000'0001).GetHashCode(), 0);
    EXPECT_EQ(Raw(-2).GetHashCode(), 1);
    EXPECT_TRUE(One.Equals(std::any(One)));
    EXPECT_FALSE(One.Equals(std::any(1)) || One.Equals(std::any()));
}

// The eleventh place rounds the tenth: raw 0x20'0000 is 2^-11 = 0.00048828125 and prints as
// 0.0004882813. ToDecimal gives the exact value instead.
TEST(Fix64Text, PrintsTenPlacesAtMost) {
    ExpectAll<std::string>({
        {Zero.ToString(), "0"},
        {One.ToString(), "1"},
        {Half.ToString(), "0.5"},
        {Raw(0x20'0000).ToString(), "0.0004882813"},
        {N(100).ToString(), "100"},
        {N(-0.5).ToString(), "-0.5"},
        {Raw(1).ToString(), "0.0000000002"},
        {Raw(-0x20'0000).ToString(), "-0.0004882813"},
        {PI.ToString(), "3.1415926535"},
        {Highest.ToString(), "2147483647.9999999998"},
        {Lowest.ToString(), "-2147483648"},
        {Highest.ToDecimal(), "2147483647.99999999976716935634613037109375"},
    });
    EXPECT_THROW(One.ToString("F2"), Error);
}

/// Long division, digit by digit.
std::string TenPlaces(Fix64 x) {
    // Widened before the negation, since the magnitude of the lowest value doesn't fit in 64 bits.
    Wide rest = x < 0 ? -Wide{x.RawValue()} : x.RawValue();
    // The sign is written apart from the number, because -0.5 has a whole part of 0 that would
    // lose it.
    const std::string whole = (x < 0 ? "-" : "") + std::to_string(static_cast<std::int64_t>(rest / WideOne));
    std::int64_t places = 1;  // A leading one keeps the zeros after it.
    for (int i = 0; i < 11; ++i) {
        rest = rest % WideOne * 10;
        places = places * 10 + static_cast<int>(rest / WideOne);
    }
    // Drops the eleventh digit after rounding by it. A half goes from 150000000000 to 15000000000,
    // then to 15, and prints as ".5". The leading one can't turn into a two, since the largest
    // fraction starts 0.99999999976 and rounds to 0.9999999998.
    places = (places + 5) / 10;
    while (places % 10 == 0) places /= 10;
    return places == 1 ? whole : whole + "." + std::to_string(places).substr(1);
}

TEST(Fix64Text, PrintingMatchesLongDivision) {
    for (Fix64 x : BoundariesAndSeeded()) {
        ASSERT_EQ(x.ToString(), TenPlaces(x));
        // The round trip needs ToDecimal: raw 1 prints as 0.0000000002 in ten places, and that
        // parses to zero.
        ASSERT_EQ(Fix64::Parse(x.ToDecimal()), x);
    }
}

TEST(Fix64Text, ParsingMatchesTheExactFraction) {
    OperandSource source;
    for (int i = 0; i < 20'000; ++i) {
        // Runs through 12 * 17 = 204 pairs of lengths. The sign follows a cycle of 7, which shares
        // no factor with 204, so each pair turns up with both signs, even the empty text and a
        // lone minus.
        const int wholeDigits = i % 12, fractionDigits = i / 12 % 17, sign = i % 7 < 3 ? -1 : 1;
        std::string text = sign < 0 ? "-" : "";
        Wide numerator = 0, denominator = 1;
        for (int place = 0; place < wholeDigits + fractionDigits; ++place) {
            const int digit = static_cast<int>(source.NextBits() % 10);
            if (place == wholeDigits) text += '.';
            if (place >= wholeDigits) denominator *= 10;
            text += static_cast<char>('0' + digit);
            numerator = numerator * 10 + digit;
        }
        // Parsing truncates toward zero and then saturates. At most 27 digits make a numerator
        // below 2^90, so the product with 2^32 stays within 128 bits.
        ASSERT_EQ(Fix64::Parse(text), Saturate(sign * numerator * WideOne / denominator)) << text;
    }
}

// Spaces and tabs may lead, and digits may be missing on either side of the point. Extra digits
// are cut, not rounded, so a fraction of 5000 nines stays one raw unit below One.
TEST(Fix64Text, AcceptsLooseFormsAndSaturates) {
    const std::string nines(5000, '9');
    const std::pair<std::string, Fix64> accepted[] = {
        {"12", N(12)},
        {"-12", N(-12)},
        {" \t3.25", N(3.25)},
        {"\t0.5", Half},
        {".5", Half},
        {"0.1", Raw(0x1999'9999)},
        {"0.8", Raw(0xCCCC'CCCC)},
        {"1.5", Fix64MagicNumber::NUMBER_1P5},
        {"-.5", -Half},
        {"5.", N(5)},
        {".", Zero},
        {"-", Zero},
        {"-0.1", Raw(-0x1999'9999)},
        {"0.01", Fix64MagicNumber::NUMBER_0P01},
        {"0.0000000002", Zero},
        {"2147483648", Highest},
        {"-2147483648", Lowest},
        {"-2147483648.5", Lowest},
        {nines + "." + nines, Highest},
        {"-" + nines, Lowest},
        {std::string(5000, '0') + "." + nines, One - Raw(1)},
    };
    for (const auto& [text, expected] : accepted) {
        // Starts as PI so that a result that was not written would show.
        Fix64 number = PI;
        EXPECT_TRUE(Fix64::TryParse(text, number)) << text;
        EXPECT_EQ(number, expected) << text;
    }
}

TEST(Fix64Text, RefusedTextIsZero) {
    // The whole text has to be valid, so a trailing letter is refused even after digits that
    // already exceed the range. A leading newline is refused although a tab is accepted.
    for (const char* text : {"", " \t ", "+1", "1e3", "1,5", "1.2.3", "1 ", "- 1", "--1", "\n1", "99999999999x"}) {
        Fix64 number = PI;
        EXPECT_FALSE(Fix64::TryParse(text, number)) << text;
        EXPECT_EQ(number, Zero) << text;
        EXPECT_EQ(Fix64::Parse(text), Zero) << text;
    }
}

// The rows pin what the functions return, approximations included: Pow of 10 and 2 is
// 99.9999999702, not 100. An exponent of zero gives One whatever the base, even for a negative
// base that is refused otherwise. Asin gives zero outside its domain, where Acos throws.
TEST(Fix64Functions, GiveTheirKnownValues) {
    ExpectAll<Fix64>({
        {Fix64::Sqrt(Zero), Zero},
        {Fix64::Sqrt(Raw(1)), Raw(0x1'0000)},
        {Fix64::Sqrt(Two), Raw(0x1'6A09'E668)},
        {Fix64::Sqrt(Highest), Raw(0xB504'F333'F9DE)},
        {Fix64::Log2(One), Zero},
        {Fix64::Log2(Two), One},
        {Fix64::Log2(Half), -One},
        {Fix64::Log2(Raw(1)), N(-32)},
        {Fix64::Ln(One), Zero},
        {Fix64::Pow2(-One), Half},
        {Fix64::Pow2(N(31)), Highest},
        {Fix64::Pow2(Lowest), Raw(2)},
        {Fix64::Pow(Two, Half), Raw(0x1'6A09'E666)},
        {Fix64::Pow(N(10), Two), Raw(0x63'FFFF'FF80)},
        {Fix64::Pow(Zero, Two), Zero},
        {Fix64::Pow(Zero, Zero), One},
        {Fix64::Pow(-Two, Zero), One},
        {Fix64::Sin(Zero), Zero},
        {Fix64::Sin(One), Raw(0xD76A'A478)},
        {Fix64::FastSin(One), Raw(0xD76A'E2D1)},
        // The last raw units below a quarter turn, and so the smallest negative angles, are past the table's end.
        {Fix64::FastSin(PiOver2 - Raw(1)), One},
        {Fix64::FastSin(Raw(-5)), Zero},
        {Fix64::Sin(PiOver2), One},
        {Fix64::Sin(-PiOver2), -One},
        {Fix64::Sin(PI), Zero},
        {Fix64::Sin(Fix64::PiTimes2), Zero},
        {Fix64::Cos(Zero), One},
        {Fix64::Cos(PiOver2), Zero},
        {Fix64::Cos(PI), -One},
        {Fix64::Tan(PiOver2), Raw(0x7FFF'FFFF'8001'FFFE)},
        {Fix64::Tan(-PiOver2), Raw(-0x7FFF'FFFF'8001'FFFE)},
        {Fix64::Tan(PI), Zero},
        {Fix64::Atan(One), Raw(0xC90F'DA93)},
        {Fix64::Atan2(Zero, -One), PI},
        {Fix64::Atan2(Zero, Zero), Zero},
        {Fix64::Atan2(-One, Zero), -PiOver2},
        {Fix64::Atan2(One, Zero), PiOver2},
        {Fix64::Acos(Zero), PiOver2},
        {Fix64::Acos(-One), PI},
        {Fix64::Asin(One), PiOver2},
        {Fix64::Asin(-One), -PiOver2},
        {Fix64::Asin(Two), Zero},
    });
    ExpectAll<std::string>({
        {Fix64::Pow(N(10), Two).ToString(), "99.9999999702"},
        {Fix64::Sin(Highest).ToString(), "-0.9713101755"},
        {Fix64::Sin(Lowest).ToString(), "0.9713101753"},
        {Fix64::Atan2(One, One).ToString(), "0.7895463265"},
        {Fix64::Atan2(One, -One).ToString(), "2.352046327"},
    });
}

TEST(Fix64Functions, ThrowOutsideTheirDomains) {
    EXPECT_THAT([] { Fix64::Sqrt(Raw(-1)); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("Negative value passed to Sqrt")));
    EXPECT_THAT([] { Fix64::Ln(Zero); },
                testing::ThrowsMessage<ArgumentError>(testing::HasSubstr("Non-positive value passed to Ln")));
    // A negative base is refused even when the exponent is a whole number.
    EXPECT_THROW(Fix64::Pow(-Two, Two), ArgumentError);
    EXPECT_THROW(Fix64::Pow(Zero, -One), DivideByZeroError);
    EXPECT_THROW(Fix64::Acos(One + Raw(1)), ArgumentError);
}

TEST(Fix64Functions, AnglesAtWholeTurnsReduceAsByRemainders) {
    // One turn shifted up by 28 bits: >> 28 gives raw 0x6'487E'D511, about 6.2831853. Keeping the
    // lower bits makes the larger multiples more exact than 2^28 times the rounded turn.
    constexpr std::int64_t manyTurns = 0x6487'ED51'10B4'611A;
    for (int halving = 0; halving <= 28; ++halving) {
        for (int step = -3; step <= 3; ++step) {
            const std::int64_t angle = (manyTurns >> halving) + step;
            std::int64_t rest = angle;
            // Takes remainders from the largest multiple down to a single turn. The order matters,
            // because the shifted multiples are cut and so not exact doubles of one another. The
            // steps of up to 3 put angles just below, on and just above a multiple.
            for (int i = 0; i <= 28; ++i) rest %= manyTurns >> i;
            EXPECT_EQ(Fix64::Sin(Raw(angle)), Fix64::Sin(Raw(rest))) << angle;
        }
    }
}

std::int64_t WrappingSum(const Fix64::Lut& table) {
    Fix64 sum;
    // The tangent entries add up past 64 bits, so FastAdd is used for its wrapping, where plain
    // signed addition would be undefined.
    for (std::int64_t entry : table) sum = Fix64::FastAdd(sum, Raw(entry));
    return sum.RawValue();
}

// Rows run from zero to a quarter turn. At the small angle of row 1 sine and tangent agree, and in
// the middle, at row 102943, the tangent is one. The last row is set to One for the sine and, as
// the tangent has no bound there, to MAX_VALUE.
TEST(Fix64Tables, HoldTheirTellingRows) {
    const Fix64::Lut &sine = Fix64::SinLut(), &tangent = Fix64::TanLut();
    ExpectAll<std::int64_t>({
        {sine[0], 0},
        {tangent[0], 0},
        {sine[1], 0x8000},
        {tangent[1], 0x8000},
        {sine[2], 0x1'0000},
        {tangent[2], 0x1'0000},
        {sine[102943], 0xB504'F333},
        {tangent[102943], 0x1'0000'0000},
        {sine[205885], 0xFFFF'FFFF},
        {tangent[205885], 0x1'FFFF'1934'2BB8},
        {sine[205886], 0x1'0000'0000},
        {tangent[205886], Fix64::MAX_VALUE},
        // Those that the C library's last bit decides, as the correctly rounded sine and tangent give them.
        {sine[187000], 0xFD58'DA15},
        {tangent[179067], 0x4'D1A0'47F5},
        {tangent[204972], 0x8F'66C8'E9A5},
        {tangent[205389], 0x107'B928'E495},
        {tangent[205782], 0x4EC'4C7B'7A0B},
        {tangent[205875], 0x2E8B'8DEB'A4A2},
    });
}

TEST(Fix64Tables, EveryThreadFindsThemComplete) {
    // The threads join when the vector is destroyed, so the test doesn't end before their checks.
    // Run by itself, this test makes its first table calls from threads that compete, and a sum
    // over all rows would show unfilled ones.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            EXPECT_EQ(WrappingSum(Fix64::SinLut()), 562948228687200);
            EXPECT_EQ(WrappingSum(Fix64::TanLut()), -9216413623116219346);
        });
    }
}

}  // namespace
}  // namespace zorva
