#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"

namespace zorva::engine {

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) return 0;
    return std::acos(math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * math::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    if (from == Zero || to == Zero) return Lerp(from, to, t);
    const Quaternion turn = Quaternion::Slerp(Quaternion::Identity, Quaternion::FromToRotation(from, to), t);
    return turn * from.Normalized() * math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 offset = target - current;
    const float distance = offset.Magnitude();
    if (distance == 0 || distance <= maxDistance) return target;
    return current + offset / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    if (vector.SqrMagnitude() <= maxLength * maxLength) return vector;
    return vector / vector.Magnitude() * maxLength;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    const float sqrLength = onto.SqrMagnitude();
    return sqrLength > 0 ? onto * (Dot(vector, onto) / sqrLength) : Zero;
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = math::Max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vector3 stretch = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + stretch * stiffness) * deltaTime;
    const Vector3 next = current - stretch + (stretch + drift) * decay;

    const bool passesTarget = Dot(target - current, next - target) > 0;
    velocity = passesTarget ? Zero : (velocity - drift * stiffness) * decay;
    return passesTarget ? target : next;
}

}  // namespace zorva::engine
