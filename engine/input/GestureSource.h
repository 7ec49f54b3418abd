#pragma once

#include "engine/input/Finger.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Notification.h"

namespace zorva::engine {

struct Touch;

/// Scripts know these by their numbers.
enum class FingerEvent {
    Down,
    Up,
    Tap,       ///< After Up, when it was lifted soon and near its press.
    Swipe,     ///< After Up, when it was lifted soon and far from its press.
    Old,       ///< Held for too long to be either.
    Expired,   ///< Inactive for too long to count towards a double tap: its last event.
    Inactive,  ///< The frame after Up.
    Update,    ///< Every frame from Down to Up.
};

/// What the gesture source raises. An engine service, so that listeners need not know the source.
struct GestureEvents {
    Notification<FingerEvent, const FingerPtr&> finger;
    /// After the finger events of every frame in which there are fingers.
    Notification<const FingerList&> gesture;
};

/// Turns the touches into finger records and raises GestureEvents, in the Update pass. A scene needs one at most.
/// Disabling it forgets the fingers; one that is down when it is enabled again is ignored.
class GestureSource final : public Behaviour {
public:
    static void Describe(TypeBuilder<GestureSource>& type);

    /// Those that are held, or were lifted in this frame.
    const FingerList& GetFingers() const { return fingers; }

    /// In seconds.
    float tapThreshold = 0.2f;
    /// In pixels.
    float swipeThreshold = 50;
    /// Whether the held mouse is a finger.
    bool useMouse = true;

private:
    struct Due {
        FingerEvent event;
        FingerPtr finger;
    };

    void OnDisable() override;
    void Update() override;
    void RetireFingers();
    void Track(const Touch& touch);
    FingerPtr Press(const Touch& touch);
    void Move(const FingerPtr& finger, Vector2 position);
    void Lift(const FingerPtr& finger, bool isCancelled);
    void RaiseEvents();

    FingerList fingers;
    FingerList inactiveFingers;
    /// Listeners run only when all fingers of the frame are up to date.
    std::vector<Due> due;
};

/// The gestures' part of RegisterEngineTypes.
void RegisterGestureTypes();

}  // namespace zorva::engine
