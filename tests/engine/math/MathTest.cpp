/*
 * Checks the math types against values worked out by hand, with most of the weight on the edges:
 * input out of range, NaN and infinity, vectors without length, and rotations with no single
 * answer. The tests share no fixture, but the random generator is global state, so its test seeds
 * it first. Results of rotations and matrices are compared through Near, because their rounding is
 * not exact.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "tests/engine/support/Near.h"

namespace zorva::engine {
namespace {

using testing::Near;

TEST(FloatMath, BlendsClampAndTinyVectorsHaveNoDirection) {
    // The blend factor is clamped to 0..1, so 7 gives the end and -1 gives the start.
    EXPECT_EQ(math::Lerp(2, 4, 7), 4);
    EXPECT_EQ(Vector3::Lerp(Vector3::Up, Vector3::Right, -1), Vector3::Up);
    // The short way from 350 to 10 is 20 degrees forward, and a quarter of it is 5.
    EXPECT_EQ(math::LerpAngle(350, 10, 0.25f), 355);
    // Equals compares strictly here, because == already takes vectors this close for the same, as
    // the 9e-6 below shows.
    EXPECT_TRUE(Vector3(1e-5f, 0, 0).Normalized().Equals(Vector3::Zero));
    EXPECT_TRUE(Vector3(2e-5f, 0, 0).Normalized().Equals(Vector3::Right));
    EXPECT_EQ(Vector3(9e-6f, 0, 0), Vector3::Zero);
    EXPECT_NE(Vector3(2e-5f, 0, 0), Vector3::Zero);
}

TEST(FloatMath, ConversionsRoundToEvenAndSaturate) {
    EXPECT_EQ(math::RoundToInt(2.5f), 2);
    EXPECT_EQ(math::RoundToInt(3.5f), 4);
    EXPECT_EQ(math::FloorToInt(-math::Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(math::CeilToInt(NAN), 0);
    // 2 is clamped to 255, -1 and NaN become 0, and 0.5 * 255 = 127.5 goes to the even 128.
    EXPECT_EQ(Color32(Color(2, -1, NAN, 0.5f)), Color32(255, 0, 0, 128));
}

TEST(FloatMath, SmoothDampFollowsACriticallyDampedSpring) {
    // From rest, the distance left after t is (1 + w t) exp(-w t), with w = 2 / smoothTime.
    float position = 0, velocity = 0;
    for (int i = 0; i < 30; ++i) position = math::SmoothDamp(position, 1, velocity, 1, math::Infinity, 1 / 30.0f);
    // Thirty steps make t = 1 and w t = 2, which leaves 3 exp(-2), about 0.406, still to go.
    EXPECT_NEAR(position, 1 - 3 * std::exp(-2.0f), 1e-4);

    velocity = 1000;
    EXPECT_EQ(math::SmoothDamp(0, 1, velocity, 1, math::Infinity, 0.1f), 1) << "it never passes the target";
}

TEST(Quaternion, EulerAnglesAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
    // Right goes up about z, forward about x, and right again about y.
    EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 90) * Vector3::Right, Vector3::Right));

    // Angles are read back in 0..360, so -10 becomes 350. With x at 90, y and z turn about the
    // same axis, so only their difference 50 - 20 = 30 can be recovered, and it is given to y.
    const std::pair<Vector3, Vector3> readBack[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 200, -90}, {350, 200, 270}}, {{90, 50, 20}, {90, 30, 0}}, {{}, {}}};
    for (const auto& [given, read] : readBack) EXPECT_TRUE(Near(Quaternion::Euler(given).EulerAngles(), read, 0.01f));
}

TEST(Quaternion, LookRotationAndBlendsSurviveDegenerateInput) {
    const Vector3 direction = Vector3(1, 2, -3).Normalized();
    const Quaternion look = Quaternion::LookRotation(direction * 5);
    EXPECT_TRUE(Near(look * Vector3::Forward, direction));
    // Right stays level, so looking somewhere adds no roll.
    EXPECT_NEAR((look * Vector3::Right).y, 0, 1e-6);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    // Looking along the up axis leaves the roll open, yet forward must still arrive. The same
    // holds for the half turn below, which has no single axis.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up) * Vector3::Forward, Vector3::Up));
    EXPECT_TRUE(Near(Quaternion::FromToRotation(direction, -direction) * direction, -direction));

    for (const auto blend : {&Quaternion::Lerp, &Quaternion::Slerp}) {
        EXPECT_EQ(blend({0, 0, 0, 0}, look, 0.1f), look);
        // From 350 to 30 the short way is 40 degrees, so the middle lies at 370, which is 10.
        const Quaternion shortWay = blend(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 30, 0), 0.5f);
        EXPECT_TRUE(Near(shortWay.EulerAngles(), {0, 10, 0}, 0.01f));
    }
}

TEST(Matrix4x4, ComposesInvertsAndProjects) {
    const Matrix4x4 pose = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 4});
    // Scale comes first and gives (2, 2, 4), the turn about y makes that (4, 2, -2), and the move
    // ends at (5, 4, 1).
    EXPECT_TRUE(Near(pose.MultiplyPoint3x4({1, 1, 1}), {5, 4, 1}));
    EXPECT_TRUE(Near(pose.Inverse().MultiplyPoint({5, 4, 1}), Vector3::One));
    // A flattened matrix has no inverse, and the zero matrix says so.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero);
    // At depth 10 a view of 90 degrees reaches 10 up and 20 sideways, so this point is a corner of
    // the far plane.
    EXPECT_TRUE(Near(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({20, -10, -10}), {1, -1, 1}));

    const Bounds moved = Bounds(Vector3::Zero, Vector3::One).Transformed(pose);
    // The turn swaps the scaled sizes to (4, 2, 2), and half of that is taken from the centre (1,
    // 2, 3).
    EXPECT_TRUE(Near(moved.Min(), {-1, 1, 2}));
    float distance = 0;
    EXPECT_TRUE(moved.IntersectRay(Ray({1, 2, -8}, Vector3::Forward), distance));
    EXPECT_NEAR(distance, 10, 1e-5);
    EXPECT_FALSE(moved.IntersectRay(Ray({1, 2, -8}, Vector3::Back), distance));
    EXPECT_FALSE(moved.IntersectRay(Ray({1, 4, -8}, Vector3::Forward), distance));
}

TEST(AnimationCurve, InterpolatesStepsAndWraps) {
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 30)->Evaluate(1.5f), 15);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 2, 1)->Evaluate(0.5f), 0.15625f);
    // The keys are given out of order and still sorted by time. The infinite tangent holds the
    // value 2 until the next key.
    EXPECT_EQ(AnimationCurve({{1, 5}, {0, 2, 0, math::Infinity}}).Evaluate(0.9f), 2);

    const std::pair<CurveWrap, float> beyondTheEnd[] = {
        {CurveWrap::Clamp, 1}, {CurveWrap::Loop, 0.25f}, {CurveWrap::PingPong, 0.75f}};
    for (const auto& [wrap, expected] : beyondTheEnd) {
        const auto curve = AnimationCurve::Linear(0, 0, 1, 1);
        curve->postWrapMode = wrap;
        EXPECT_FLOAT_EQ(curve->Evaluate(1.25f), expected);
        EXPECT_EQ(curve->Evaluate(NAN), 0);
    }
}

TEST(Random, RepeatsForASeedAndExcludesTheFarEnd) {
    random::Seed(7);
    const float first = random::Value();
    random::Seed(7);
    EXPECT_EQ(random::Value(), first);

    std::set<int> upwards, downwards;
    for (int i = 0; i < 200; ++i) {
        upwards.insert(random::Range(-1, 2));
        downwards.insert(random::Range(2, -1));
    }
    // Range leaves out its second argument in either direction. The fixed seed makes the 200 draws
    // the same in each run.
    EXPECT_EQ(upwards, (std::set{-1, 0, 1}));
    EXPECT_EQ(downwards, (std::set{0, 1, 2}));
}

}  // namespace
}  // namespace zorva::engine
