/*
 * Creates, combines, blends and converts fixed-point rotations. Rotating a point and reading Euler
 * angles both go through a matrix, and a look rotation is built as a matrix before it becomes a
 * quaternion. Since q and -q are the same rotation, the blends first flip one end when the dot
 * product is negative. Public angles are in degrees, except for the matrix-to-Euler step, while
 * the helpers work in radians. The conversion formulas assume unit length, which the callers must
 * keep up.
 */
#include "fixmath/FixQuaternion.h"

#include "fixmath/FixMath.h"
#include "fixmath/FixMatrix4x4.h"
#include "fixmath/FixVector4.h"
#include "fixmath/ValueSupport.h"

namespace zorva {
namespace {

constexpr const char* InvalidIndex = "Invalid FightQuaternion index!";
constexpr Fix64 PI = FixMath::PI;

FixVector4 AsVector(FixQuaternion q) {
    return {q.x, q.y, q.z, q.w};
}

FixQuaternion AsQuaternion(FixVector4 v) {
    return {v.x, v.y, v.z, v.w};
}

/// Throws for zero, unlike a vector's `Normalize`.
FixQuaternion Normalized(FixVector4 v) {
    return AsQuaternion(v / v.magnitude());
}

// Takes half the turn, because a quaternion stores the sine and cosine of the half angle. A
// quarter turn about z passes pi / 4 and gives about (0, 0, 0.707, 0.707). The axis must have
// length one.
FixQuaternion AboutUnitAxis(FixVector3 axis, Fix64 halfRadians) {
    const FixVector3 scaled = Fix64::Sin(halfRadians) * axis;
    return {scaled.x, scaled.y, scaled.z, Fix64::Cos(halfRadians)};
}

/// For angles at most one turn outside [0, 2 pi].
Fix64 WrapRadians(Fix64 angle) {
    constexpr Fix64 turn = 2 * PI;
    // A single correction is enough for the results of Asin and Atan2: -pi / 2 becomes 3 pi / 2.
    // Exactly one full turn stays as it is.
    if (angle < 0) return angle + turn;
    return angle > turn ? angle - turn : angle;
}

FixVector3 SignedEulerRadians(const FixMatrix4x4& m) {
    // Looking straight up or down, y and z turn about the same axis: y takes all of it.
    if (m.m12 <= -1) return {PI * Fix64::Half, Fix64::Atan2(m.m01, m.m00), Fix64::Zero};
    // Here -m01 and m00 are the sine and cosine of y + z, so x = -90, y = 30, z = 10 reads back as
    // y = 40, z = 0. The inequality also keeps entries that rounding pushed past one away from
    // Asin.
    if (m.m12 >= 1) return {-PI * Fix64::Half, Fix64::Atan2(-m.m01, m.m00), Fix64::Zero};
    // In the order of `Euler`, m12 is -sin x, and each Atan2 pair shares the factor cos x, which
    // is positive here and cancels.
    return {Fix64::Asin(-m.m12), Fix64::Atan2(m.m02, m.m22), Fix64::Atan2(m.m10, m.m11)};
}

// For a rotation, trace + 1 is 4w², so `root` is 2w and `factor` is 1 / (4w). Each difference,
// such as m21 - m12 = 4wx, then yields one component. The identity has trace 3, root 2 and w = 1.
FixVector4 FromPositiveTrace(const FixMatrix4x4& m, Fix64 trace) {
    const Fix64 root = Fix64::Sqrt(trace + 1);
    const Fix64 factor = Fix64::Half / root;
    return {(m.m21 - m.m12) * factor, (m.m02 - m.m20) * factor, (m.m10 - m.m01) * factor, Fix64::Half * root};
}

// Solves for the largest of x, y and z first, which keeps `root` well above zero when w is small.
// A half turn about y has the diagonal -1, 1, -1: i = 1, root = 2 and q = (0, 1, 0, 0).
FixVector4 FromLargestDiagonal(const FixMatrix4x4& m) {
    int i = m.m11 > m.m00 ? 1 : 0;
    if (m.m22 > m(i, i)) i = 2;
    // The cyclic order of i, j and k fixes the sign of w; swapping j and k would reverse the
    // rotation.
    const int j = (i + 1) % 3;
    const int k = (j + 1) % 3;

    const Fix64 root = Fix64::Sqrt(m(i, i) - m(j, j) - m(k, k) + 1);
    const Fix64 factor = Fix64::Half / root;
    FixVector4 q;
    q[i] = Fix64::Half * root;
    q[j] = (m(j, i) + m(i, j)) * factor;
    q[k] = (m(k, i) + m(i, k)) * factor;
    q.w = (m(k, j) - m(j, k)) * factor;
    return q;
}

}  // namespace

Fix64& FixQuaternion::operator[](int index) {
    return ComponentAt(*this, index, InvalidIndex);
}

Fix64 FixQuaternion::operator[](int index) const {
    return ComponentAt(*this, index, InvalidIndex);
}

// The result is not normalized, so errors in length can build up over a long chain.
FixQuaternion operator*(FixQuaternion lhs, FixQuaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}

FixVector3 operator*(FixQuaternion rotation, FixVector3 point) {
    // Builds the matrix anew for each point. For many points, one matrix and repeated
    // `MultiplyVector` calls give the same bits.
    return FixQuaternion::QuaternionToMatrix(rotation).MultiplyVector(point);
}

Fix64 FixQuaternion::Dot(FixQuaternion a, FixQuaternion b) {
    return FixVector4::Dot(AsVector(a), AsVector(b));
}

Fix64 FixQuaternion::Angle(FixQuaternion a, FixQuaternion b) {
    // The absolute value treats q and -q as equal, so the angle stays within 0 to 180; the minimum
    // keeps Acos in its domain. A dot product of 0.5 gives 120 degrees.
    return Fix64::Acos(Fix64::Min(Fix64::Abs(Dot(a, b)), Fix64::One)) * 2 * (180 / PI);
}

FixQuaternion FixQuaternion::Euler(Fix64 x, Fix64 y, Fix64 z) {
    // PI / 360 converts degrees to radians and halves them in one step. The rightmost factor acts
    // first.
    return AboutUnitAxis(FixVector3::Up, y * PI / 360) * AboutUnitAxis(FixVector3::Right, x * PI / 360) *
           AboutUnitAxis(FixVector3::Forward, z * PI / 360);
}

FixVector3 FixQuaternion::eulerAngles() const {
    return MatrixToEuler(QuaternionToMatrix(*this)) * Fix64(180) / PI;
}

FixQuaternion FixQuaternion::AngleAxis(Fix64 angle, FixVector3 axis) {
    // Dividing first rounds differently from `Euler`; each keeps its own order.
    return AboutUnitAxis(axis.normalized(), angle / 180 * PI * Fix64::Half);
}

void FixQuaternion::ToAngleAxis(Fix64& angle, FixVector3& axis) const {
    const Fix64 radians = Fix64::Acos(w) * 2;
    // The root is the sine of the half angle, which undoes the scaling in `AboutUnitAxis`. Without
    // a turn it would be zero and there is no axis to recover, so Right is returned.
    axis = radians == 0 ? FixVector3::Right : FixVector3(x, y, z) * (1 / Fix64::Sqrt(1 - w * w));
    angle = radians * 180 / PI;
}

FixMatrix4x4 FixQuaternion::QuaternionToMatrix(FixQuaternion quat) {
    const auto [x, y, z, w] = quat;
    const Fix64 x2 = x * 2, y2 = y * 2, z2 = z * 2;
    const Fix64 xx = x * x2, yy = y * y2, zz = z * z2;
    const Fix64 xy = x * y2, xz = x * z2, yz = y * z2;
    const Fix64 wx = w * x2, wy = w * y2, wz = w * z2;

    FixMatrix4x4 m = FixMatrix4x4::identity;
    // The three-element rows leave w at zero, so the last column stays that of the identity. For
    // (0, 0, 1, 0), zz is 2 and the diagonal becomes -1, -1, 1.
    m.SetRow(0, {1 - (yy + zz), xy - wz, xz + wy});
    m.SetRow(1, {xy + wz, 1 - (xx + zz), yz - wx});
    m.SetRow(2, {xz - wy, yz + wx, 1 - (xx + yy)});
    return m;
}

FixQuaternion FixQuaternion::MatrixToQuaternion(const FixMatrix4x4& m) {
    const Fix64 trace = m.m00 + m.m11 + m.m22;
    // A positive trace means |w| is above one half, so dividing by its root is well conditioned.
    return Normalized(trace > 0 ? FromPositiveTrace(m, trace) : FromLargestDiagonal(m));
}

FixVector3 FixQuaternion::MatrixToEuler(const FixMatrix4x4& m) {
    const FixVector3 angles = SignedEulerRadians(m);
    return {WrapRadians(angles.x), WrapRadians(angles.y), WrapRadians(angles.z)};
}

FixQuaternion FixQuaternion::Lerp(FixQuaternion a, FixQuaternion b, Fix64 t) {
    return LerpUnclamped(a, b, FixMath::Clamp01(t));
}

FixQuaternion FixQuaternion::LerpUnclamped(FixQuaternion a, FixQuaternion b, Fix64 t) {
    const FixVector4 end = Dot(a, b) < 0 ? -AsVector(b) : AsVector(b);
    // A straight blend cuts inside the unit sphere: halfway between unit ends with dot product 0
    // the length is about 0.707.
    return Normalized(FixVector4::LerpUnclamped(AsVector(a), end, t));
}

FixQuaternion FixQuaternion::Slerp(FixQuaternion a, FixQuaternion b, Fix64 t) {
    return SlerpUnclamped(a, b, FixMath::Clamp01(t));
}

FixQuaternion FixQuaternion::SlerpUnclamped(FixQuaternion q1, FixQuaternion q2, Fix64 t) {
    const Fix64 dot = Dot(q1, q2);
    const FixVector4 end = dot < 0 ? -AsVector(q2) : AsVector(q2);
    const Fix64 cosine = Fix64::Abs(dot);
    // With no arc, the division by its sine below would throw. This path clamps `t`.
    if (cosine >= 1) return Lerp(q1, AsQuaternion(end), t);

    const Fix64 arc = Fix64::Acos(cosine);
    // An arc of 60 degrees at t = 0.5 weights both ends by sin 30 / sin 60, about 0.577.
    const FixVector4 blend = AsVector(q1) * Fix64::Sin(arc * (1 - t)) + end * Fix64::Sin(arc * t);
    return AsQuaternion(blend * (1 / Fix64::Sin(arc)));
}

FixQuaternion FixQuaternion::RotateTowards(FixQuaternion from, FixQuaternion to, Fix64 maxDegreesDelta) {
    const Fix64 angle = Angle(from, to);
    // With 100 degrees to go and a limit of 25, the fraction is 0.25. The minimum prevents
    // overshooting, and the zero test avoids dividing by zero.
    return angle == 0 ? to : SlerpUnclamped(from, to, Fix64::Min(Fix64::One, maxDegreesDelta / angle));
}

FixMatrix4x4 FixQuaternion::LookRotationToMatrix(FixVector3 viewVec, FixVector3 upVec) {
    const FixVector3 forward = viewVec / viewVec.Magnitude();
    const FixVector3 side = FixVector3::Cross(upVec, forward);
    const FixVector3 right = side / side.Magnitude();

    FixMatrix4x4 m;
    m.SetColumn(0, right);
    // Both inputs are perpendicular and of unit length, so this needs no scaling. Swapping the
    // operands would point it down.
    m.SetColumn(1, FixVector3::Cross(forward, right));
    m.SetColumn(2, forward);
    return m;
}

FixQuaternion FixQuaternion::LookRotation(FixVector3 forward, FixVector3 upwards) {
    return MatrixToQuaternion(LookRotationToMatrix(forward, upwards));
}

FixQuaternion FixQuaternion::FromToRotation(FixVector3, FixVector3) {
    throw IndexError("Not Available!");
}

bool FixQuaternion::Equals(const std::any& other) const {
    return *this == Unbox<FixQuaternion>(other);
}

std::int32_t FixQuaternion::GetHashCode() const {
    return AsVector(*this).GetHashCode();
}

std::string FixQuaternion::ToString(std::string_view) const {
    return AsVector(*this).ToString();
}

}  // namespace zorva
