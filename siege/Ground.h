#pragma once

#include "engine/math/Quaternion.h"

/// The geometry that all who walk the siege's field share.
namespace zorva::ground {

/// The zero vector stands for "none", so nothing can be sent to the origin.
constexpr bool IsSet(engine::Vector3 point) {
    return point != engine::Vector3::Zero;
}

constexpr engine::Vector3 AtHeight(engine::Vector3 point, float y) {
    return {point.x, y, point.z};
}

inline float Distance(engine::Vector3 a, engine::Vector3 b) {
    return AtHeight(a - b, 0).Magnitude();
}

/// Upright, and facing from one point to the other.
inline engine::Quaternion Facing(engine::Vector3 from, engine::Vector3 to) {
    return engine::Quaternion::LookRotation(AtHeight(to - from, 0));
}

/// One frame's step. Speeds are thousandths of a unit per frame, however long that is, and a step may overshoot.
inline engine::Vector3 Step(engine::Vector3 from, engine::Vector3 to, float speed, float timeScale) {
    return from + (to - from).Normalized() * speed * timeScale / 1000;
}

}  // namespace zorva::ground
