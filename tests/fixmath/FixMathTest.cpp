/*
 * Pins the results of the FixMath helpers, largely at their edges: empty lists, swapped bounds,
 * zero lengths, parallel lines and values out of range. Scalar results go through ExpectAll as
 * tables of exact raw values. Functions with output parameters are called directly, because what
 * they leave in the velocity or the point also counts.
 */
#include <algorithm>
#include <vector>

#include "fixmath/FixMath.h"
#include "tests/fixmath/Fixtures.h"

namespace zorva {
namespace {

// Sign of zero is 1 here, but 0 in Fix64::Sign. With swapped bounds Clamp gives its first bound.
// DeltaAngle stays above -180 and up to 180, so both half turns give 180. LerpAngle from 10 to 350
// goes the short way: a quarter of -20 is -5, which leads to 5.
TEST(FixMath, ClampsInterpolatesAndWraps) {
    const std::vector<Fix64> numbers = {N(2), N(-3), N(7)};
    ExpectAll<Fix64>({
        {FixMath::Deg2Rad, Raw(0x477'D1A9)},
        {FixMath::Rad2Deg, Raw(0x39'4BB8'2F67)},
        {FixMath::Sign(N(0)), N(1)},
        {FixMath::Min(numbers), N(-3)},
        {FixMath::Max(numbers), N(7)},
        {FixMath::Min(std::vector<Fix64>()), N(0)},
        {FixMath::Clamp(N(5), N(10), N(0)), N(10)},
        {FixMath::Clamp01(N(-0.5)), N(0)},
        {FixMath::Clamp01(N(0.5)), N(0.5)},
        {FixMath::Clamp01(N(1.5)), N(1)},
        {FixMath::Lerp(N(0), N(10), N(0.5)), N(5)},
        {FixMath::Lerp(N(0), N(10), N(1.5)), N(10)},
        {FixMath::LerpUnclamped(N(0), N(10), N(-0.5)), N(-5)},
        {FixMath::InverseLerp(N(0), N(10), N(5)), N(0.5)},
        {FixMath::InverseLerp(N(3), N(3), N(5)), N(0)},
        {FixMath::Repeat(N(-1), N(360)), N(359)},
        {FixMath::PingPong(N(3), N(2)), N(1)},
        {FixMath::MoveTowards(N(0), N(10), N(3)), N(3)},
        {FixMath::MoveTowards(N(0), N(2), N(3)), N(2)},
        {FixMath::DeltaAngle(N(0), N(270)), N(-90)},
        {FixMath::DeltaAngle(N(0), N(180)), N(180)},
        {FixMath::DeltaAngle(N(0), N(-180)), N(180)},
        {FixMath::LerpAngle(N(10), N(350), N(0.25)), N(5)},
    });
    // The int overloads don't saturate, so Abs of INT32_MIN stays negative.
    ExpectAll<int>({
        {FixMath::Abs(-4), 4},
        {FixMath::Abs(INT32_MIN), INT32_MIN},
        {FixMath::Clamp(5, 10, 0), 10},
        {FixMath::Min(std::vector{2, -3, 7}), -3},
        {FixMath::Max(std::vector<int>()), 0},
    });
    EXPECT_THROW(FixMath::Repeat(N(1), N(0)), DivideByZeroError);
}

// Pow gives exactly 100 here, where Fix64::Pow falls just short. The logarithm of a negative
// number is zero. Gamma keeps the sign and scales within its second argument: (2 / 4)^2 * 4 = 1
// makes -2 into -1, while -5 lies beyond 4 and comes back unchanged.
TEST(FixMath, DoubleFunctionsTruncateAndSaturate) {
    ExpectAll<Fix64>({
        {FixMath::Pow(N(10), N(2)), N(100)},
        {FixMath::Exp(N(1)), Raw(0x2'B7E1'5162)},
        {FixMath::Exp(N(100)), Fix64::MaxValue},
        {FixMath::Log(N(2)), Fix64::Ln2},
        {FixMath::Log(N(-1)), N(0)},
        {FixMath::Log(N(2), N(4)), N(0.5)},
        {FixMath::Log10(N(100)), N(2)},
        {FixMath::Gamma(N(-2), N(4), N(2)), N(-1)},
        {FixMath::Gamma(N(-5), N(4), N(2)), N(-5)},
    });
    ExpectAll<int>({
        {FixMath::RoundToInt(N(2.5)), 2},
        {FixMath::RoundToInt(N(-3.5)), -4},
        {FixMath::FloorToInt(N(-0.5)), -1},
        {FixMath::CeilToInt(N(0.25)), 1},
        {FixMath::CeilToInt(Fix64::MaxValue), INT32_MAX},
    });
}

// The difference must stay below about a millionth of the operands, which is 4294 raw units at
// one. At 0.0001 that is 0.43 of a unit and vanishes, and at zero nothing is left, so even equal
// numbers compare as different.
TEST(FixMath, ApproximatelyIsRelativeOnly) {
    EXPECT_TRUE(FixMath::Approximately(N(1), N(1) + Raw(4293)));
    EXPECT_FALSE(FixMath::Approximately(N(1), N(1) + Raw(4294)));
    EXPECT_FALSE(FixMath::Approximately(N(0), N(0)));
    EXPECT_FALSE(FixMath::Approximately(N(0.0001), N(0.0001)));
}

TEST(FixMath, SmoothDampAngleSettlesTheShortWayRound) {
    Fix64 angle = N(10), velocity;
    for (int frame = 0; frame < 100; ++frame) {
        // The velocity carries over from frame to frame and must not be reset. The 100 steps of
        // 0.05 cover 20 times the smoothing time of 0.25. The angle ends at -10, not 350, since it
        // isn't wrapped.
        angle = FixMath::SmoothDampAngle(angle, N(350), velocity, N(0.25), N(1000), N(0.05));
    }
    EXPECT_NEAR(static_cast<double>(angle), -10, 1e-6);
    EXPECT_THROW(FixMath::SmoothDamp(N(1), N(1), velocity, N(1), N(1), N(0)), DivideByZeroError);
}

TEST(FixMath, LinesMeetWhereSegmentsMayNot) {
    // A point that neither result uses, so the check after the two misses shows it was left alone.
    FixVector2 point(9, 9);
    EXPECT_FALSE(FixMath::LineIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}, point));
    EXPECT_FALSE(FixMath::LineSegmentIntersection({0, 0}, {2, 0}, {3, -1}, {3, 1}, point));
    EXPECT_EQ(point, FixVector2(9, 9));
    EXPECT_TRUE(FixMath::LineIntersection({0, 0}, {2, 0}, {3, -1}, {3, 1}, point));
    EXPECT_EQ(point, FixVector2(3, 0));
    EXPECT_TRUE(FixMath::LineSegmentIntersection({0, 0}, {2, 0}, {1, -1}, {1, 1}, point));
    EXPECT_EQ(point, FixVector2(1, 0));
    // Touching at the end points of both segments counts as meeting.
    EXPECT_TRUE(FixMath::LineSegmentIntersection({0, 0}, {2, 0}, {2, 0}, {2, 1}, point));
    EXPECT_EQ(point, FixVector2(2, 0));
}

TEST(FixMath, RandomToLongIsLittleEndianWithoutTheSign) {
    const auto fill = [](std::span<std::uint8_t> bytes) {
        // Read from the lowest byte up, these make 0xF887'0605'0403'0201. Clearing the top bit
        // turns 0xF8 into 0x78.
        std::ranges::copy(std::initializer_list<std::uint8_t>{1, 2, 3, 4, 5, 6, 0x87, 0xF8}, bytes.begin());
    };
    EXPECT_EQ(FixMath::RandomToLong(fill), 0x7887'0605'0403'0201);
}

}  // namespace
}  // namespace zorva
