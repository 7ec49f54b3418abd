/*
 * Turns each frame's touches into Finger records and queues what happened to them, then raises the
 * queue once the records are up to date. Update keeps a strict order: retire the fingers lifted in
 * the last frame, track this frame's touches, raise the events. A retired record moves from
 * `fingers` to `inactiveFingers`, where a new press nearby can continue its tap count, and is let
 * go when it expires.
 */
#include "engine/input/GestureSource.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace zorva::engine {
namespace {

constexpr float SnapshotSeconds = 1;

}  // namespace

// The dropped fingers get no Up. Emptying `due` also ends the loop in RaiseEvents when a listener
// disables the source.
void GestureSource::OnDisable() {
    fingers.clear();
    inactiveFingers.clear();
    due.clear();
}

void GestureSource::Update() {
    // Comes before tracking, because a touch may reuse the id of a finger lifted in the last frame
    // and must not find its old record.
    RetireFingers();
    for (const Touch& touch : Input::GetFingers()) {
        if (useMouse || touch.fingerId != Input::MouseFinger) Track(touch);
    }
    RaiseEvents();
}

void GestureSource::RetireFingers() {
    std::erase_if(inactiveFingers, [this](const FingerPtr& finger) {
        finger->age += Time::GetUnscaledDeltaTime();
        if (finger->age > tapThreshold) due.push_back({FingerEvent::Expired, finger});
        return finger->age > tapThreshold;
    });
    std::erase_if(fingers, [this](const FingerPtr& finger) {
        if (finger->isHeld) return false;
        finger->age = 0;
        inactiveFingers.push_back(finger);
        due.push_back({FingerEvent::Inactive, finger});
        return true;
    });
}

void GestureSource::Track(const Touch& touch) {
    const auto known = std::ranges::find(fingers, touch.fingerId, &Finger::index);
    const FingerPtr finger = known != fingers.end()             ? *known
                             : touch.phase == TouchPhase::Began ? Press(touch)
                                                                : nullptr;
    if (!finger) return;

    // The event system cast its ray before any handler ran, so a click that closes its own window is still over UI.
    const EventSystem* events = EventSystem::Current();
    finger->isOverGui = events && events->IsPointerOverGameObject(touch.fingerId);
    if (touch.phase == TouchPhase::Began) {
        finger->startedOverGui = finger->isOverGui;
    } else {
        finger->age += Time::GetUnscaledDeltaTime();
    }
    // Comes before Lift, which judges the final position and whether the finger became old in this
    // very frame.
    Move(finger, touch.position);
    if (touch.IsOver()) Lift(finger, touch.phase == TouchPhase::Canceled);
}

FingerPtr GestureSource::Press(const Touch& touch) {
    const auto finger = std::make_shared<Finger>();
    finger->index = touch.fingerId;
    // Move copies this into the last position, so the delta of the first frame is zero.
    finger->screenPosition = finger->startScreenPosition = touch.position;
    for (const FingerPtr& earlier : inactiveFingers) {
        // There is no break, so the last nearby finger in the list gives its count. After one tap
        // that is 1, and Lift makes it 2 if this press is a tap too.
        if (Vector2::Distance(earlier->screenPosition, touch.position) < swipeThreshold) {
            finger->tapCount = earlier->tapCount;
        }
    }
    fingers.push_back(finger);
    due.push_back({FingerEvent::Down, finger});
    return finger;
}

void GestureSource::Move(const FingerPtr& finger, Vector2 position) {
    finger->lastScreenPosition = std::exchange(finger->screenPosition, position);
    std::erase_if(finger->snapshots,
                  [&](const FingerSnapshot& old) { return old.age < finger->age - SnapshotSeconds; });
    finger->snapshots.push_back({finger->age, position});
    due.push_back({FingerEvent::Update, finger});
    // The exchange marks the finger on the first frame past the threshold, so Old is raised once.
    if (finger->age > tapThreshold && !std::exchange(finger->isOld, true)) due.push_back({FingerEvent::Old, finger});
}

void GestureSource::Lift(const FingerPtr& finger, bool isCancelled) {
    const bool isQuick = !finger->isOld && !isCancelled;
    // With the default of 50, a release 49 pixels from the press is a tap and one at 50 a swipe.
    // The path in between does not count.
    const bool isTap = isQuick && finger->GetSwipeScreenDelta().Magnitude() < swipeThreshold;
    finger->isHeld = false;
    finger->tapCount = isTap ? finger->tapCount + 1 : 0;
    due.push_back({FingerEvent::Up, finger});
    if (isQuick) due.push_back({isTap ? FingerEvent::Tap : FingerEvent::Swipe, finger});
}

void GestureSource::RaiseEvents() {
    GestureEvents& events = Engine::Get<GestureEvents>();
    // By index and on copies: a listener that disables the source empties the lists.
    for (size_t i = 0; i < due.size(); ++i) events.finger.Raise(due[i].event, FingerPtr(due[i].finger));
    due.clear();
    // This list is empty, and nothing is raised, if a finger listener has just disabled the
    // source.
    if (!fingers.empty()) events.gesture.Raise(FingerList(fingers));
}

void GestureSource::Describe(TypeBuilder<GestureSource>& type) {
    type.Base<Behaviour>()
        .Field("tapThreshold", &GestureSource::tapThreshold)
        .Field("swipeThreshold", &GestureSource::swipeThreshold)
        .Field("useMouse", &GestureSource::useMouse)
        .Property("fingers", &GestureSource::GetFingers);
}

// Registers the types of Finger.h as well, since Finger.cpp describes them but does not register
// them.
void RegisterGestureTypes() {
    Register<FingerSnapshot>("Engine.FingerSnapshot");
    Register<Finger>("Engine.Finger");
    Register<Gesture>("Engine.Gesture");
    Register<ScreenQuery>("Engine.ScreenQuery");
    Register<GestureSource>("Engine.GestureSource");
}

}  // namespace zorva::engine
