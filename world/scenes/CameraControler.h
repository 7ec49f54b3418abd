#pragma once

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// A camera rig that follows a target at the offset it woke with, and sways around it. Its child "CameraNeck" slides
/// and turns towards a second target, and the camera below eases to a set angle. It runs on the unscaled clock; each
/// "smooth" is the share of the remaining way that is covered in a second.
class CameraControler final : public engine::Behaviour {
public:
    using Vector3 = engine::Vector3;

    static void Describe(TypeBuilder<CameraControler>& type);

    /// Lets the target itself glide to a point.
    void PointToPos(Vector3 targetPos) { _moveToTarget = targetPos; }
    void ClearMove() { _moveToTarget = OUT_POINT; }
    Vector3 GetCurLookAtPosition() const { return lookAtTarget->GetPosition(); }
    /// In the next frame that step arrives at once, and `onForceUpdate` is called.
    void ForceUpdatePosition() { _isForceUpdatePos = true; }
    void ForceUpdateLookAtDir() { _isForceUpdateNeck = true; }
    /// For the events of the rig's animations.
    void OnCameraAnimEvent(std::string_view evtType);
    Vector3 RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) const;

    Callback onCameraEvent;
    Callback onForceUpdate;
    float lookAtTargetMoveSmooth = 0.15f;
    float moveSmooth = 3;
    float dirSmooth = 1;
    float zoomSmooth = 1;
    /// Where the neck lies on the way from the rig to what it looks at.
    float zoom = 0;
    Handle<engine::Transform> lookAtTarget;
    Handle<engine::Transform> lookAtDir;
    Vector3 lookAtOffset;
    Vector3 cameraRotation;
    float rotationSmooth = 1;
    /// From this near, a glide jumps to its end.
    float endDistanceCheck = 0.2f;
    /// The sway's amplitude in degrees, and its radians of phase per second.
    float autoRotationScale = 1;
    float autoRotationSpeed = 1;
    bool isLock = false;
    /// The rig and the neck stay where they are.
    bool isOnlyLook = false;
    bool isAutoRotation = true;

private:
    /// As a destination it means no glide.
    static constexpr Vector3 OUT_POINT{-1000, -1000, -1000};

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Glide(float seconds);
    void Follow(float seconds);
    void MoveNeck(engine::Transform& neck, float seconds);

    /// From the target to the rig: at first, and with the sway.
    Vector3 _relCameraPos;
    Vector3 _curCameraPos;
    Vector3 _moveToTarget = OUT_POINT;
    Handle<engine::Transform> _lookObj;
    Handle<engine::Transform> _mainCameraObj;
    /// A forced step adds so much that a float would no longer count frames.
    double _autoRotationTimeCount = 0;
    bool _isForceUpdatePos = false;
    bool _isForceUpdateNeck = false;
};

}  // namespace zorva
