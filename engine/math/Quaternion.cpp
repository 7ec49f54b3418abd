#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace zorva::engine {
namespace {

glm::vec3 ToGlm(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}
glm::quat ToGlm(Quaternion rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}
Quaternion FromGlm(glm::quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

/// Rounding noise just below zero would otherwise read as 360.
float ToPositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : math::Max(degrees, 0);
}

}  // namespace

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!std::isnormal(length)) return Identity;
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
    const double cosPitch = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-axes[2].y, cosPitch));
    // Looking straight up or down, yaw and roll turn about the same axis: all of it is given as yaw.
    if (cosPitch < 1e-5) return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) *
           AngleAxis(degrees.z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalized();
    if (degrees == 0 || axis.Equals(Vector3::Zero)) return Identity;
    return FromGlm(glm::angleAxis(degrees * math::Deg2Rad, ToGlm(axis)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    if (from.Equals(Vector3::Zero) || to.Equals(Vector3::Zero)) return Identity;
    return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    if (right.Equals(Vector3::Zero)) return FromToRotation(Vector3::Forward, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Vector3::Cross(forward, right)), ToGlm(forward))));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float cosHalf = std::abs(Dot(a, b));
    return cosHalf > 1 - 1e-6f ? 0 : 2 * std::acos(cosHalf) * math::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return LerpUnclamped(from, to, math::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * (t * math::Sign(Dot(from, to)))).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle == 0 ? to : SlerpUnclamped(from, to, math::Min(1, maxDegrees / angle));
}

}  // namespace zorva::engine
