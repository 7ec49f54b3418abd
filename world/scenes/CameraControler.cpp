/*
 * Moves a camera rig late in each frame through a chain of steps: the target glides, the rig
 * follows it, the neck moves and turns, and the camera eases to its angle. The order matters,
 * since each of the first three steps works from positions that the one before may have changed. A
 * step covers a share of the remaining way, given by the time and its smoothness factor, and a
 * forced step simply gets an enormous time. `Awake` fixes the offset that all later following
 * rests on.
 */
#include "world/scenes/CameraControler.h"

#include "base/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace zorva {

using namespace engine;

namespace {

/// Long enough for every approach to arrive.
constexpr float ForcedSeconds = 999999;

}  // namespace

void CameraControler::Describe(TypeBuilder<CameraControler>& type) {
    type.Base<Behaviour>()
        .Field("lookAtTargetMoveSmooth", &CameraControler::lookAtTargetMoveSmooth)
        .Field("moveSmooth", &CameraControler::moveSmooth)
        .Field("dirSmooth", &CameraControler::dirSmooth)
        .Field("zoomSmooth", &CameraControler::zoomSmooth)
        .Field("zoom", &CameraControler::zoom)
        .Field("lookAtTarget", &CameraControler::lookAtTarget)
        .Field("lookAtDir", &CameraControler::lookAtDir)
        .Field("lookAtOffset", &CameraControler::lookAtOffset)
        .Field("cameraRotation", &CameraControler::cameraRotation)
        .Field("rotationSmooth", &CameraControler::rotationSmooth)
        .Field("endDistanceCheck", &CameraControler::endDistanceCheck)
        .Field("autoRotationScale", &CameraControler::autoRotationScale)
        .Field("autoRotationSpeed", &CameraControler::autoRotationSpeed)
        .Field("isLock", &CameraControler::isLock)
        .Field("isOnlyLook", &CameraControler::isOnlyLook)
        .Field("isAutoRotation", &CameraControler::isAutoRotation)
        .Method("PointToPos", &CameraControler::PointToPos)
        .Method("ClearMove", &CameraControler::ClearMove)
        .Method("GetCurLookAtPosition", &CameraControler::GetCurLookAtPosition)
        .Method("ForceUpdatePosition", &CameraControler::ForceUpdatePosition)
        .Method("ForceUpdateLookAtDir", &CameraControler::ForceUpdateLookAtDir)
        .Method("OnCameraAnimEvent", &CameraControler::OnCameraAnimEvent)
        .Method("RotateRound", &CameraControler::RotateRound);
    type.Field("onCameraEvent", &CameraControler::onCameraEvent).Transient();
    type.Field("onForceUpdate", &CameraControler::onForceUpdate).Transient();
}

void CameraControler::OnCameraAnimEvent(std::string_view evtType) {
    if (onCameraEvent) onCameraEvent(evtType);
}

Vector3 CameraControler::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) const {
    // Turns the offset from the centre and adds it back: (3, 0, 0) around (1, 0, 0), by 180
    // degrees about the up axis, gives (-1, 0, 0).
    return center + Quaternion::AngleAxis(angle, axis) * (position - center);
}

void CameraControler::Awake() {
    Transform& rig = *GetTransform();
    _lookObj = rig.Find("CameraNeck");
    if (const Camera* camera = GetComponentInChildren<Camera>()) _mainCameraObj = camera->GetTransform();
    if (!lookAtTarget) return;
    // Measured only here, so a target that is assigned later is followed at the same offset as the
    // first one.
    _relCameraPos = _curCameraPos = rig.GetPosition() - lookAtTarget->GetPosition();
    // Without the sway, this is the only time the rig itself is turned.
    rig.LookAt(lookAtTarget->GetPosition());
}

void CameraControler::OnDestroy() {
    lookAtTarget.reset();
    lookAtDir.reset();
}

void CameraControler::LateUpdate() {
    // Leaving before the flags are read keeps a forced update pending until the rig is unlocked or
    // has a target.
    if (!lookAtTarget || isLock) return;
    // Must be read before the two exchanges below, which clear the flags so that a request lasts
    // for one frame.
    const bool isForced = _isForceUpdatePos || _isForceUpdateNeck;
    const float seconds = Time::GetUnscaledDeltaTime();
    // The huge time counts on `Lerp` limiting its share to 1. A smoothness of 0 would still not
    // move.
    const float positionSeconds = std::exchange(_isForceUpdatePos, false) ? ForcedSeconds : seconds;
    const float neckSeconds = std::exchange(_isForceUpdateNeck, false) ? ForcedSeconds : seconds;

    if (_moveToTarget != OUT_POINT) Glide(positionSeconds);
    if (!isOnlyLook) Follow(positionSeconds);
    if (_lookObj) MoveNeck(*_lookObj, neckSeconds);
    if (_mainCameraObj) {
        // This uses the real frame time, so a forced update does not hurry the camera's own angle.
        _mainCameraObj->SetLocalRotation(Quaternion::Lerp(_mainCameraObj->GetLocalRotation(),
                                                          Quaternion::Euler(cameraRotation), seconds * rotationSmooth));
    }
    // Called last, so the listener sees the positions that the forced steps produced.
    if (isForced && onForceUpdate) onForceUpdate();
}

void CameraControler::Glide(float seconds) {
    // At the default 0.15 and a frame of 0.02 s, the step is 0.003 of the remaining way, or 0.03
    // of 10 units.
    const Vector3 next = Vector3::Lerp(lookAtTarget->GetPosition(), _moveToTarget, seconds * lookAtTargetMoveSmooth);
    // Shares of a shrinking distance would hardly ever end exactly at the point, so closeness ends
    // the glide.
    const bool hasArrived = Vector3::Distance(next, _moveToTarget) < endDistanceCheck;
    // The exchange hands over the destination and clears it, so the target lands exactly on the
    // point and the glide stops.
    lookAtTarget->SetPosition(hasArrived ? std::exchange(_moveToTarget, OUT_POINT) : next);
}

void CameraControler::Follow(float seconds) {
    Transform& rig = *GetTransform();
    const Vector3 target = lookAtTarget->GetPosition();
    // Starts from the fixed offset and not from the last swayed one, so the sway does not add up
    // from frame to frame.
    Vector3 goal = target + _relCameraPos;
    if (isAutoRotation) {
        _autoRotationTimeCount += seconds;
        // With scale and speed at 1, the angle reaches 1 degree after about 1.57 s and is back at
        // 0 after about 3.14 s.
        const auto sway = static_cast<float>(std::sin(_autoRotationTimeCount * autoRotationSpeed));
        goal = RotateRound(goal, target, Vector3::Up, autoRotationScale * sway);
        _curCameraPos = goal - target;
    }
    rig.SetPosition(Vector3::Lerp(rig.GetPosition(), goal, seconds * moveSmooth));
    // The rig may still lag behind its goal, so it looks parallel to the line from goal to target.
    // Looking at the target itself would turn it further while it catches up.
    if (isAutoRotation) rig.LookAt(rig.GetPosition() - _curCameraPos);
}

void CameraControler::MoveNeck(Transform& neck, float seconds) {
    const Transform& rig = *GetTransform();
    // Without a second target, the point lies where the target would be if the rig had reached its
    // goal.
    const Vector3 point = lookAtDir ? lookAtDir->GetPosition() + lookAtOffset : rig.GetPosition() - _curCameraPos;
    if (!isOnlyLook) {
        // In the rig's own space its origin is zero, so a `zoom` of 0 puts the neck at the rig and
        // 0.5 puts it halfway to the point.
        const Vector3 goal = rig.InverseTransformPoint(point) * zoom;
        neck.SetLocalPosition(Vector3::Lerp(neck.GetLocalPosition(), goal, seconds * zoomSmooth));
    }
    if (lookAtDir) {
        // `LookAt` serves only to work out the final rotation. The old one has to be saved first,
        // as the blend starts from it.
        const Quaternion before = neck.GetRotation();
        neck.LookAt(point);
        neck.SetRotation(Quaternion::Lerp(before, neck.GetRotation(), seconds * dirSmooth));
    } else {
        // With nothing to look at, the neck eases back to the rig's own direction.
        neck.SetLocalRotation(Quaternion::Lerp(neck.GetLocalRotation(), Quaternion::Identity, seconds * dirSmooth));
    }
}

}  // namespace zorva
