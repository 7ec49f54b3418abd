/*
 * Checks the fixed-point vectors of two, three and four components, and the single-precision
 * NormalVector2, against results worked out by hand. Tables pair an actual value with the expected
 * one and go to ExpectAll under the type they are compared as; steps that change a vector or must
 * throw stand on their own. Raw values count in steps of 2^-32, so these expectations are exact to
 * the last step. The tests share no state.
 */
#include "fixmath/FloatVectors.h"
#include "tests/fixmath/Fixtures.h"

namespace zorva {
namespace {

TEST(FixVector2, MeasuresAndCombines) {
    ExpectAll<FixVector2>({
        {FixVector2(1, 2) - 3, {-2, -1}},
        {N(2) * FixVector2(1, 2) + -FixVector2(4, 2) / N(2), {0, 3}},
        {FixVector2::Min({1, 5}, {2, 3}), {1, 3}},
        {FixVector2::Max({1, 5}, {2, 3}), {2, 5}},
        {FixVector2::Abs({-1, -5}), {1, 5}},
    });
    // The differences 3 and 4 give 5 and 25. The square of 50000, 2.5 billion, is above what Fix64
    // holds (just under 2^31), so it stops at MaxValue, and the length comes out as that value's
    // root, about 46341.
    ExpectAll<Fix64>({
        {FixVector2::Distance({1, 1}, {4, 5}), N(5)},
        {FixVector2::DistanceSquared({1, 1}, {4, 5}), N(25)},
        {FixVector2(50000, 0).Magnitude(), Fix64::Sqrt(Fix64::MaxValue)},
    });
}

TEST(FixVector2, NormalizeReturnsTheReciprocalAndSparesTinyVectors) {
    FixVector2 v(3, 4);
    EXPECT_EQ(v.Normalize(), Raw(0x3333'3333));
    EXPECT_EQ(v, FixVector2(Raw(0x9999'9999), Raw(0xCCCC'CCCC)));
    // The largest of these is about 0.000093. All three are too short to normalize: the returned
    // factor is 0 and the vector keeps its value.
    for (const Fix64 x : {Raw(0), Raw(1), Raw(400'000)}) {
        v = {x, 0};
        EXPECT_EQ(v.Normalize(), N(0));
        EXPECT_EQ(v, FixVector2(x, 0));
        EXPECT_EQ(v.ToFixVector3().normalized(), v.ToFixVector3());
    }
}

TEST(FixVector3, MeasuresAndCombines) {
    // This Lerp does not clamp its factor: 0 + (1 - 0) * 2 is 2. FixVector4::Lerp clamps, and has
    // LerpUnclamped beside it.
    EXPECT_EQ(FixVector3::Lerp(FixVector3::Zero, FixVector3::One, N(2)), FixVector3::Two);
    EXPECT_EQ(V3(1, 2, 3) * V3(4, 5, 6), V3(4, 10, 18));
    EXPECT_EQ(V3(0, 3, 4).normalized(), FixVector3(N(0), Raw(0x9999'9999), Raw(0xCCCC'CCCC)));  // By a fifth, rounded.
    // Only x and y enter the cross product: the heights 7, 8 and 9 change nothing. Turning the
    // other way flips the sign.
    ExpectAll<Fix64>({
        {FixVector3::CrossByXY(V3(0, 0, 7), V3(1, 0, 8), V3(0, 1, 9)), N(1)},
        {FixVector3::CrossByXY(V3(0, 0, 0), V3(1, 0, 0), V3(0, -1, 0)), N(-1)},
        {FixVector3::Distance(V3(1, 1, 1), V3(3, 4, 7)), N(7)},
        {FixVector3::DistanceNoSqrt(V3(1, 1, 1), V3(3, 4, 7)), N(49)},
    });
}

TEST(FixVector4, InterpolatesAndProjects) {
    const FixVector4 a = V4(1, 2, 3, 4), b = V4(5, 0, 3, -4), zero = FixVector4::zero;
    // The difference high - low does not fit in Fix64, so Lerp at 1 has to give its end point
    // itself, not a sum that saturated on the way. One raw step below 1 must still interpolate.
    const FixVector4 low(Fix64::MinValue, N(0)), high(Fix64::MaxValue, N(0));
    // A negative step in MoveTowards leads away from the target: from 0 towards 2 by -1 ends at
    // -1. Where start and target coincide there is no direction, and the vector stays.
    ExpectAll<FixVector4>({
        {FixVector4::Lerp(a, b, N(-1)), a},
        {FixVector4::Lerp(a, b, N(0.5)), V4(3, 1, 3, 0)},
        {FixVector4::Lerp(low, high, N(1)), high},
        {FixVector4::Lerp(zero, V4(1, 0, 0, 0), Fix64::One - Raw(1)), FixVector4(Fix64::One - Raw(1), N(0))},
        {high + V4(1, 0, 0, 0), high},
        {FixVector4::LerpUnclamped(a, b, N(2)), V4(9, -2, 3, -12)},
        {FixVector4::MoveTowards(zero, V4(2, 0, 0, 0), N(-1)), V4(-1, 0, 0, 0)},
        {FixVector4::MoveTowards(a, a, N(-1)), a},
        {FixVector4::Project(a, zero), zero},
        {FixVector4::Project(zero, a), zero},
        {zero.normalized(), zero},
        {FixVector4::Scale(a, b), V4(5, 0, 9, -16)},
        {FixVector4::Min(a, b), V4(1, 0, 3, -4)},
        {FixVector4::Max(a, b), V4(5, 2, 3, 4)},
        {FixVector3(a), V4(1, 2, 3, 0)},
        {FixVector2(a), V4(1, 2, 0, 0)},
    });
    // The square of 65535 raw steps is just under one step and is lost, so the length is zero
    // though the vector is not. The exact zero vector above is returned as it is.
    EXPECT_THROW(FixVector4(Raw(65535), N(0)).normalized(), DivideByZeroError);
}

TEST(FixVectors, OnlyTheLongestChecksItsIndex) {
    FixVector2 two;
    FixVector3 three;
    FixVector4 four;
    // In the two shorter vectors an index out of range lands on the last component: -1 sets y, and
    // 7 sets z.
    two[-1] = three[7] = four[3] = N(1);
    EXPECT_EQ(two, FixVector2(0, 1));
    EXPECT_EQ(three, V3(0, 0, 1));
    // These are the nearest indices outside 0 to 3. The throw comes before the write, so the
    // vector is unchanged afterwards.
    for (int index : {-1, 4}) EXPECT_THAT([&] { four[index] = N(2); }, ThrowsIndexError("Invalid FixVector4 index!"));
    EXPECT_EQ(four, V4(0, 0, 0, 1));
}

TEST(FixVectors, ChecksumsAndHashesWrap) {
    // Checksums add raw values and wrap past INT64_MAX. The shorter vectors' hashes add whole
    // numbers and wrap in 32 bits; the longest XORs x, y << 2, z >> 2 and w >> 1, so 0x4000'0001
    // loses its top bit and gives 4, and -64 gives -16.
    ExpectAll<std::int64_t>({
        {FixVector2(Raw(1), Raw(-1)).Checksum(), 0},
        {FixVector2(Fix64::MaxValue, Raw(1)).Checksum(), INT64_MIN},
        {FixVector3::Null.Checksum(), -114802 * Fix64::ONE},
        {FixVector4(Fix64::MaxValue, Raw(1), Raw(2), Raw(4)).Checksum(), INT64_MIN + 6},
        {FixVector2(INT32_MAX, 1).GetHashCode(), INT32_MIN},
        {V3(INT32_MAX, 1, 2).GetHashCode(), INT32_MIN + 2},
        {V4(1, 0x4000'0001, -64, 16).GetHashCode(), 1 ^ 4 ^ -16 ^ 8},
    });
}

TEST(FixVectors, OnlyTheLongestRefusesToCompareWithAnotherType) {
    EXPECT_TRUE(FixVector2(1, 2).Equals(FixVector2(1, 2)));
    EXPECT_TRUE(V3(1, 2, 0).Equals(V3(1, 2, 0)));
    // Unequal by type alone, although the components match and the missing z would be 0.
    EXPECT_FALSE(V3(1, 2, 0).Equals(FixVector2(1, 2)));
    EXPECT_FALSE(FixVector4::one.Equals(FixVector4::zero));
    EXPECT_THROW(FixVector4::zero.Equals(FixVector3::Zero), CastError);
    EXPECT_THROW(FixVector4::zero.Equals({}), NullError);
}

TEST(FixVectors, ShowAsTextAndFloats) {
    const FixVector4 v = V4(1, 0.5, -2, 0);
    ExpectAll<std::string>({
        {FixVector2::Zero.ToString(), "x:0 y:0"},
        {FixVector2(v).ToString(), "x:1 y:0.5"},
        {FixVector3(v).ToString(), "x:1 y:0.5 z:-2"},
        {v.ToString(), "(1, 0.5, -2, 0)"},
        {v.ToString("F3"), "x:1 y:0.5 z:-2 w:0"},
    });
    EXPECT_TRUE(ToVector2(v) == glm::vec2(1, 0.5) && ToVector4(v) == glm::vec4(1, 0.5, -2, 0));
}

TEST(NormalVector2, WorksInSinglePrecision) {
    NormalVector2 v = NormalVector2(4, 5) - 1;
    EXPECT_EQ(NormalVector2::Distance(NormalVector2::Zero, v), 5);
    EXPECT_EQ(v[3], 4);
    v.Normalize();
    EXPECT_EQ(v.ToString(), "x:0.6 y:0.8");
    const NormalVector2 tiny(0.00001f, 0.f);
    EXPECT_TRUE(tiny.GetNormalized().Equals(tiny));
    // Negative and positive zero compare equal but differ in their bits, so the hash must not
    // depend on the sign of a zero.
    EXPECT_EQ(NormalVector2(-0.f, 1.f).GetHashCode(), NormalVector2(0, 1).GetHashCode());
}

}  // namespace
}  // namespace zorva
