#pragma once

#include <memory>
#include <vector>

#include "base/Handle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace zorva::engine {

class Camera;

/// Where a finger was at some age.
struct FingerSnapshot {
    static void Describe(TypeBuilder<FingerSnapshot>& type);

    float age = 0;
    Vector2 screenPosition;
};

/// The record of one finger, or of the held mouse, from its press until shortly after it is lifted. The gesture source
/// keeps it up to date; shared, since scripts may keep it. Positions are screen pixels.
class Finger : public Object {
public:
    static void Describe(TypeBuilder<Finger>& type);

    /// The movement in this frame, and since the press.
    Vector2 GetScreenDelta() const { return screenPosition - lastScreenPosition; }
    Vector2 GetSwipeScreenDelta() const { return screenPosition - startScreenPosition; }
    /// The movement in the last `seconds`, as far back as the snapshots reach.
    Vector2 GetRecentScreenDelta(float seconds) const;
    /// Without a camera, the main one.
    Ray GetRay(const Camera* camera = nullptr) const;
    Vector3 GetWorldPosition(float distance, const Camera* camera = nullptr) const;

    /// The id of its touch; -1 for the mouse.
    int index = 0;
    /// Unscaled seconds since the press, and once it is inactive since it became so.
    float age = 0;
    bool isHeld = true;
    /// It has been held for too long to be a tap or a swipe.
    bool isOld = false;
    /// How many taps in quick succession on one spot it has made.
    int tapCount = 0;
    bool isOverGui = false;
    bool startedOverGui = false;
    Vector2 screenPosition;
    Vector2 lastScreenPosition;
    Vector2 startScreenPosition;
    /// One for each frame of the last second, oldest first.
    std::vector<FingerSnapshot> snapshots;
};

using FingerPtr = std::shared_ptr<Finger>;
using FingerList = std::vector<FingerPtr>;

/// What several fingers did together in this frame.
class Gesture {
public:
    static void Describe(TypeBuilder<Gesture>& type);

    static Vector2 GetScreenCenter(const FingerList& fingers);
    static Vector2 GetScreenDelta(const FingerList& fingers);
    /// By how much they spread; 1 for fewer than two.
    static float GetPinchScale(const FingerList& fingers);
    /// By how much they turned about their centre, anticlockwise.
    static float GetTwistDegrees(const FingerList& fingers);
};

/// Which camera and which object layers a touch on the world is to be tested against.
struct ScreenQuery {
    static void Describe(TypeBuilder<ScreenQuery>& type);

    Handle<Camera> camera;
    int layerMask = -1;
};

}  // namespace zorva::engine
