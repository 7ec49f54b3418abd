#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace zorva {

/// The parabolas of thrown things. Impossible input gives infinities or NaN.
struct TrajectoryUtils {
    using Vector3 = engine::Vector3;

    /// The pull of the engine's gravity, negative.
    static inline float g = -engine::Physics::Gravity.Magnitude();

    /// For an arc in the xy plane that peaks `height` above its higher end, under a negative `gravity`: the horizontal
    /// speed, the vertical speed, and as z the time of flight.
    static Vector3 InitVelocity(Vector3 start, Vector3 end, float height, float gravity);
    /// `thetha` is in radians.
    static float GetMaxHeight(float thetha, float X, float vx0);
    /// The pitch in degrees, negative upwards, that hits `to` at speed `v`: by the high arc with `posAngle`, else by
    /// the low one. Nothing when it is out of reach.
    static std::optional<float> CalcAngleOfElevation(Vector3 from, Vector3 to, float v, float gravity, bool posAngle);
    static Vector3 NextPosition(Vector3 position, Vector3 velocity, float gravity, float time);
    /// The turn about z that points +y from the start to the end.
    static engine::Quaternion GetQuaternion(Vector3 startPosition, Vector3 endPosition);
};

}  // namespace zorva
