/*
 * Checks the rotations and matrices, by what they do to points and by their exact components.
 * Where sines and roots bring rounding, a turned vector is compared by Distance within a
 * tolerance, and elsewhere equality is exact. The remaining tests pin degenerate input, which
 * errors are thrown, and what has already been written when one is.
 */
#include "tests/fixmath/Fixtures.h"

namespace zorva {
namespace {

using Quaternion = FixQuaternion;
using Matrix = FixMatrix4x4;

constexpr Quaternion Q(double x, double y, double z, double w) {
    return {N(x), N(y), N(z), N(w)};
}

double Distance(FixVector3 a, FixVector3 b) {
    return static_cast<double>(FixVector3::Distance(a, b));
}

// Five ways to build a quarter turn about the y axis, each of which must carry Forward to Right.
// The axis of length 5 shows that AngleAxis doesn't need a unit axis.
TEST(FixQuaternion, EveryFormTurnsTheSameWay) {
    const Quaternion halfTurn = Quaternion::Euler(V3(0, 180, 0));
    for (const Quaternion quarterTurn : {
             Quaternion::Euler(V3(0, 90, 0)),
             Quaternion::AngleAxis(N(90), V3(0, 5, 0)),
             Quaternion::LookRotation(FixVector3::Right),
             Quaternion::Slerp(Quaternion::identity, halfTurn, N(0.5)),
             Quaternion::RotateTowards(Quaternion::identity, halfTurn, N(90)),
         }) {
        EXPECT_LT(Distance(quarterTurn * FixVector3::Forward, FixVector3::Right), 1e-4) << quarterTurn.ToString();
    }
}

TEST(FixQuaternion, InterpolatesTheShorterWayAndExtrapolates) {
    const Quaternion quarterTurn = Quaternion::Euler(V3(0, 90, 0));
    // A quaternion and its negative are the same rotation, but the dot product of this one with
    // identity is negative. Interpolation has to flip it to go the shorter way, and then matches
    // the plain quarter turn bit for bit.
    const Quaternion opposite(-quarterTurn.x, -quarterTurn.y, -quarterTurn.z, -quarterTurn.w);
    const Fix64 t = N(0.25);
    EXPECT_EQ(Quaternion::LerpUnclamped(Quaternion::identity, opposite, t),
              Quaternion::LerpUnclamped(Quaternion::identity, quarterTurn, t));
    EXPECT_EQ(Quaternion::SlerpUnclamped(Quaternion::identity, opposite, t),
              Quaternion::SlerpUnclamped(Quaternion::identity, quarterTurn, t));
    // A factor of 2 goes on past the end: twice 90 degrees is 180, which takes Forward to Back.
    const Quaternion halfTurn = Quaternion::SlerpUnclamped(Quaternion::identity, quarterTurn, N(2));
    EXPECT_LT(Distance(halfTurn * FixVector3::Forward, FixVector3::Back), 1e-4) << halfTurn.ToString();
}

TEST(FixQuaternion, HandlesDegenerateRotations) {
    // Neither has unit length, and their dot product is 2 * 1 = 2, more than unit quaternions can
    // reach. SlerpUnclamped then gives the same as a clamped Lerp at its end, and RotateTowards
    // gives the target even for a step of zero. Inverse just negates x, y and z without dividing
    // by the length.
    const Quaternion a = Q(0, 0, 0, 2), b = Q(0, 1, 0, 1);
    ExpectAll<Quaternion>({
        {Quaternion::Inverse(Q(1, 2, 3, 4)), Q(-1, -2, -3, 4)},
        {Quaternion::Lerp(a, b, N(-1)), Quaternion::identity},
        {Quaternion::SlerpUnclamped(a, b, N(3)), Quaternion::Lerp(a, b, N(1))},
        {Quaternion::RotateTowards(a, b, N(0)), b},
        {Quaternion::MatrixToQuaternion(Matrix::zero), Q(1, 0, 0, 0)},
    });
    // Looking straight up or down, the angles come back in radians, with the whole turn in x and
    // zeros in y and z.
    EXPECT_EQ(Quaternion::MatrixToEuler({.m12 = N(1)}), FixVector3(Fix64::PiOver2 * 3, N(0), N(0)));
    EXPECT_EQ(Quaternion::MatrixToEuler({.m12 = N(-1)}), FixVector3(Fix64::PiOver2, N(0), N(0)));

    // Starts at 1 so that the zero expected below has to be written by the call.
    Fix64 angle = N(1);
    FixVector3 axis;
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, N(0));
    EXPECT_EQ(axis, FixVector3::Right);
}

TEST(FixQuaternion, ThrowsWhereThereIsNoAnswer) {
    Fix64 angle;
    FixVector3 axis;
    Quaternion q = Quaternion::identity;
    // A w of -1 is no rotation either, but unlike identity it throws.
    EXPECT_THROW(Q(0, 0, 0, -1).ToAngleAxis(angle, axis), DivideByZeroError);
    EXPECT_THROW(Q(0, 0, 0, 2).ToAngleAxis(angle, axis), ArgumentError);
    EXPECT_THROW(Quaternion::Lerp({}, {}, N(0.5)), DivideByZeroError);
    EXPECT_THROW(q.SetLookRotation(FixVector3::Up), DivideByZeroError);
    // Another type inside the argument throws here, whereas Fix64::Equals just returns false.
    EXPECT_THROW(q.Equals(V4(0, 0, 0, 1)), CastError);
    EXPECT_THAT([&] { q[4]; }, ThrowsIndexError("Invalid FightQuaternion index!"));
    EXPECT_THAT([&] { q.SetFromToRotation(axis, axis); }, ThrowsIndexError("Not Available!"));
    EXPECT_EQ(q.ToString(), "(0, 0, 0, 1)");
}

TEST(FixMatrix4x4, MovesPointsButNotDirections) {
    // The right factor acts first: (1, 1, 1) is scaled to (2, 4, 8) and then moved to (3, 6, 11).
    // A direction skips the move.
    const Matrix m = Matrix::Translate(V3(1, 2, 3)) * Matrix::Scale(V3(2, 4, 8));
    EXPECT_EQ(m, Matrix::TRS(V3(1, 2, 3), Quaternion::identity, V3(2, 4, 8)));
    EXPECT_EQ(m.MultiplyPoint(FixVector3::One), V3(3, 6, 11));
    EXPECT_EQ(m.MultiplyPoint3x4(FixVector3::One), V3(3, 6, 11));
    EXPECT_EQ(m.MultiplyVector(FixVector3::One), V3(2, 4, 8));
    EXPECT_EQ(m.determinant(), N(64));
    EXPECT_TRUE((m * m.inverse()).isIdentity());
    EXPECT_EQ(m.transpose().ToString(), "2\t0\t0\t0\n0\t4\t0\t0\n0\t0\t8\t0\n1\t2\t3\t1");
    // Whole numbers hash to themselves, so this follows the columns: the first gives 2, the second
    // 4 << 2 = 16, the third 8 >> 2 = 2 and the last 1 ^ (2 << 2) = 9. Shifted in turn and
    // combined, that is 2 ^ 64 ^ 0 ^ 4 = 70.
    EXPECT_EQ(m.GetHashCode(), 2 ^ (16 << 2) ^ (2 >> 2) ^ ((1 ^ 8) >> 1));
}

TEST(FixMatrix4x4, IdentityIsExact) {
    const Matrix identity = Matrix::identity;
    EXPECT_TRUE(identity.isIdentity());
    EXPECT_FALSE(Matrix::zero.isIdentity());
    EXPECT_EQ(identity.determinant(), Fix64::One);
    EXPECT_EQ(Matrix::zero.determinant(), Fix64::Zero);
    EXPECT_EQ(identity.inverse(), identity);
    EXPECT_EQ(identity.MultiplyPoint(V3(1, -2, 3)), V3(1, -2, 3));
    EXPECT_EQ(Matrix::TRS(V3(1, -2, 3), Quaternion::identity, FixVector3::One), Matrix::Translate(V3(1, -2, 3)));
    EXPECT_EQ(identity.ToString(), "1\t0\t0\t0\n0\t1\t0\t0\n0\t0\t1\t0\n0\t0\t0\t1");
}

TEST(FixMatrix4x4, ChecksOnlyTheCombinedIndex) {
    Matrix m;
    // The index is row + column * 4, so column 4 starts at 16 and throws before anything is
    // written.
    EXPECT_THAT([&] { m.SetColumn(4, FixVector4::one); }, ThrowsIndexError("Invalid matrixd index!"));
    // Row 4 maps to 4, 8, 12 and 16. The first three land in m01, m02 and m03 and stay written
    // when the fourth throws, as the next check shows.
    EXPECT_THAT([&] { m.SetRow(4, V4(1, 2, 3, 4)); }, ThrowsIndexError("Invalid matrixd index!"));
    EXPECT_EQ(m, (Matrix{.m01 = N(1), .m02 = N(2), .m03 = N(3)}));
    EXPECT_EQ(m(4, 0), N(1));
    // Four times 2^30 is 2^32, which would wrap to index 0 in 32 bits, and must be refused all the
    // same.
    EXPECT_THROW(m(0, 1 << 30), IndexError);
    EXPECT_THAT([&] { m.GetColumn(4); }, ThrowsIndexError("Invalid column index!"));
    EXPECT_THAT([&] { m.GetRow(-1); }, ThrowsIndexError("Invalid row index!"));
}

TEST(FixMatrix4x4, ThrowsWhereThereIsNoAnswer) {
    // Its determinant is -1, yet inverse() divides by zero, so a non-zero determinant doesn't
    // promise an answer.
    const Matrix swapXAndY{.m01 = N(1), .m10 = N(1), .m22 = N(1), .m33 = N(1)};
    EXPECT_THROW(swapXAndY.inverse(), DivideByZeroError);
    // The zero matrix gives the point a w of zero to divide by.
    EXPECT_THROW(Matrix::zero.MultiplyPoint(FixVector3::One), DivideByZeroError);
    EXPECT_THROW(Matrix::Perspective(N(0), N(1), N(1), N(2)), DivideByZeroError);
    EXPECT_THROW(Matrix::zero.Equals({}), NullError);
    EXPECT_THAT([] { Matrix::LookAt({}, {}, {}); }, ThrowsIndexError("Not Available!"));
}

}  // namespace
}  // namespace zorva
