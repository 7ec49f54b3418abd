/*
 * Works out projectile paths in closed form, without state. The x and y from InitVelocity can be
 * fed to NextPosition as a launch velocity, but its z is a time and must not go along as a speed.
 */
#include "runtime/TrajectoryUtils.h"

#include <algorithm>
#include <cmath>

namespace zorva {

using namespace engine;

Vector3 TrajectoryUtils::InitVelocity(Vector3 start, Vector3 end, float height, float gravity) {
    const float top = std::max(start.y, end.y) + height;
    // The square root of k times a height is the time to fall it from rest. With gravity -10 and a
    // climb of 5, k is 0.2, the climb takes 1 second and the vertical speed is 10.
    const float k = -2 / gravity;
    const float timeUp = std::sqrt(k * (top - start.y));
    const float flightTime = timeUp + std::sqrt(k * (top - end.y));
    return {(end.x - start.x) / flightTime, -(timeUp * gravity), flightTime};
}

float TrajectoryUtils::GetMaxHeight(float thetha, float X, float vx0) {
    const float cosine = std::cos(thetha);
    return std::abs(X * std::tan(thetha) + X * X * (g / (vx0 * vx0 * -2 * (cosine * cosine))));
}

std::optional<float> TrajectoryUtils::CalcAngleOfElevation(Vector3 from, Vector3 to, float v, float gravity,
                                                           bool posAngle) {
    const float distance = Vector3::Distance({from.x, 0, from.z}, {to.x, 0, to.z});
    const float rise = to.y - from.y;
    const float squared = v * v;
    // Unlike in InitVelocity, gravity is positive here. With speed 10, gravity 10, distance 10 and
    // no rise this is exactly 0: the limit of reach, where both arcs meet at a pitch of -45.
    const float discriminant =
        squared * squared - (distance * (distance * gravity) + squared * (rise + rise)) * gravity;
    if (discriminant < 0) return std::nullopt;
    const float root = posAngle ? std::sqrt(discriminant) : -std::sqrt(discriminant);
    return std::atan((squared + root) / (distance * gravity)) * -math::Rad2Deg;
}

// The velocity is the one at the given position and is not advanced. Someone stepping repeatedly
// must add gravity times time to its y between steps.
Vector3 TrajectoryUtils::NextPosition(Vector3 position, Vector3 velocity, float gravity, float time) {
    Vector3 next = position + velocity * time;
    next.y += gravity * 0.5f * time * time;
    return next;
}

Quaternion TrajectoryUtils::GetQuaternion(Vector3 startPosition, Vector3 endPosition) {
    const Vector3 direction = (endPosition - startPosition).Normalized();
    return Quaternion::Euler(0, 0, std::atan2(direction.y, direction.x) * math::Rad2Deg - 90);
}

}  // namespace zorva
