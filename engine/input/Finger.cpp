/*
 * Answers questions about fingers from the records that the gesture source fills in: one finger's
 * recent path and its place in the world, and what a group did in this frame. The group measures
 * all rest on Mean, applied to the current and the previous positions. Nothing here changes a
 * record.
 */
#include "engine/input/Finger.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace zorva::engine {
namespace {

const Camera& OrMain(const Camera* camera) {
    return Require(camera ? camera : Camera::Main());
}

/// Zero for no fingers.
template <class Measure>
auto Mean(const FingerList& fingers, Measure measure) {
    std::invoke_result_t<Measure, const Finger&> sum{};
    for (const FingerPtr& finger : fingers) sum += std::invoke(measure, Require(finger));
    return sum / static_cast<float>(std::max<size_t>(fingers.size(), 1));
}

// The mean distance from the centre: (0, 0) and (6, 8) have the centre (3, 4) and a spread of 5.
float Spread(const FingerList& fingers, Vector2 Finger::*position) {
    const Vector2 center = Mean(fingers, [&](const Finger& finger) { return finger.*position; });
    return Mean(fingers, [&](const Finger& finger) { return Vector2::Distance(finger.*position, center); });
}

}  // namespace

// This is a binary search, so the snapshots must stay sorted by age. At age 1 with 0.25 seconds it
// looks for 0.75 or later: of snapshots at 0.7, 0.8 and 0.9 it measures from the one at 0.8.
Vector2 Finger::GetRecentScreenDelta(float seconds) const {
    const auto since = std::ranges::lower_bound(snapshots, age - seconds, {}, &FingerSnapshot::age);
    return since != snapshots.end() ? screenPosition - since->screenPosition : Vector2::Zero;
}

Ray Finger::GetRay(const Camera* camera) const {
    return OrMain(camera).ScreenPointToRay(Vector3(screenPosition));
}

Vector3 Finger::GetWorldPosition(float distance, const Camera* camera) const {
    return OrMain(camera).ScreenToWorldPoint(Vector3(screenPosition, distance));
}

Vector2 Gesture::GetScreenCenter(const FingerList& fingers) {
    return Mean(fingers, [](const Finger& finger) { return finger.screenPosition; });
}

Vector2 Gesture::GetScreenDelta(const FingerList& fingers) {
    return Mean(fingers, &Finger::GetScreenDelta);
}

float Gesture::GetPinchScale(const FingerList& fingers) {
    const float before = Spread(fingers, &Finger::lastScreenPosition);
    // The spread before is 0 for no finger, for one, or for several on one spot, and then there is
    // no ratio. Going from 100 to 150 pixels gives 1.5.
    return before > 0 ? Spread(fingers, &Finger::screenPosition) / before : 1;
}

// The centre minus the mean movement is the centre of the previous positions. Measuring each
// finger from the centre of its own frame keeps a shared drag out of the angle. Fingers left and
// right of the centre that end up below and above it have each turned by 90 degrees.
float Gesture::GetTwistDegrees(const FingerList& fingers) {
    const Vector2 center = GetScreenCenter(fingers);
    const Vector2 lastCenter = center - GetScreenDelta(fingers);
    return Mean(fingers, [&](const Finger& finger) {
        return Vector2::SignedAngle(finger.lastScreenPosition - lastCenter, finger.screenPosition - center);
    });
}

void FingerSnapshot::Describe(TypeBuilder<FingerSnapshot>& type) {
    type.Field("age", &FingerSnapshot::age).Field("screenPosition", &FingerSnapshot::screenPosition);
}

// The {nullptr} is the default for the last parameter, the camera, which OrMain replaces with the
// main one.
void Finger::Describe(TypeBuilder<Finger>& type) {
    type.Field("index", &Finger::index)
        .Field("age", &Finger::age)
        .Field("isHeld", &Finger::isHeld)
        .Field("isOld", &Finger::isOld)
        .Field("tapCount", &Finger::tapCount)
        .Field("isOverGui", &Finger::isOverGui)
        .Field("startedOverGui", &Finger::startedOverGui)
        .Field("screenPosition", &Finger::screenPosition)
        .Field("lastScreenPosition", &Finger::lastScreenPosition)
        .Field("startScreenPosition", &Finger::startScreenPosition)
        .Field("snapshots", &Finger::snapshots)
        .Property("screenDelta", &Finger::GetScreenDelta)
        .Property("swipeScreenDelta", &Finger::GetSwipeScreenDelta)
        .Method("GetRecentScreenDelta", &Finger::GetRecentScreenDelta)
        .Method("GetRay", &Finger::GetRay, {nullptr})
        .Method("GetWorldPosition", &Finger::GetWorldPosition, {nullptr});
}

void Gesture::Describe(TypeBuilder<Gesture>& type) {
    type.StaticMethod("GetScreenCenter", &GetScreenCenter)
        .StaticMethod("GetScreenDelta", &GetScreenDelta)
        .StaticMethod("GetPinchScale", &GetPinchScale)
        .StaticMethod("GetTwistDegrees", &GetTwistDegrees);
}

// The default mask of -1 has every bit set, so it leaves out no layer.
void ScreenQuery::Describe(TypeBuilder<ScreenQuery>& type) {
    type.Constructor<>().Field("camera", &ScreenQuery::camera).Field("layerMask", &ScreenQuery::layerMask);
}

}  // namespace zorva::engine
