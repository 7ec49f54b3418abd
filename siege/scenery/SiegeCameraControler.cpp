/*
 * Moves the camera rig, its pivot and its neck towards goals that the scripts set. LateUpdate
 * takes a step each frame: the pan moves the pivot, the neck turns to its node or back to rest,
 * and the rig follows the pivot. The two ForceUpdate methods jump to the goals instead, one for
 * pivot and rig, the other for the neck.
 */
#include "siege/scenery/SiegeCameraControler.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "siege/Ground.h"

namespace zorva {

using namespace engine;

void SiegeCameraControler::Awake() {
    _lookObj = GetTransform()->Find("CameraNeck");
    _curZoom = zoom;
    _curDirZoom = dirZoom;
    if (!lookAtTarget) return;
    // The offset is measured here and nowhere else, so the pivot has to be set by now, and the
    // rig's distance in the scene is what a zoom of 1 means.
    _relCameraPos = GetTransform()->GetPosition() - lookAtTarget->GetPosition();
    GetTransform()->LookAt(lookAtTarget->GetPosition());
}

void SiegeCameraControler::PointToPos(Vector3 targetPos) {
    if (lookAtTarget) _moveToTarget = ground::AtHeight(targetPos, lookAtTarget->GetPosition().y);
}

void SiegeCameraControler::SetLookAtDir(Transform* lookAtDir, bool isResetSmooth) {
    if (isResetSmooth) return SetLookAtDir(lookAtDir, DefaultDirSmooth, DefaultDirAddSpeed);
    // Without the reset, the new node inherits the turn rate as it stands, with what TurnNeck has
    // added to it.
    _lookAtDir = lookAtDir;
}

void SiegeCameraControler::SetLookAtDir(Transform* lookAtDir, float dSmooth, float dAddSpeed) {
    // Repeated calls with one node must not set back the turn rate, which grows while the neck
    // turns.
    if (_lookAtDir == lookAtDir) return;
    dirSmooth = dSmooth;
    dirAddSpeed = dAddSpeed;
    _lookAtDir = lookAtDir;
}

void SiegeCameraControler::ForceUpdatePosition() {
    if (!lookAtTarget) return;
    if (_moveToTarget != OUT_POINT) lookAtTarget->SetPosition(std::exchange(_moveToTarget, OUT_POINT));
    GetTransform()->SetPosition(lookAtTarget->GetPosition() + _relCameraPos * zoom);
}

void SiegeCameraControler::ForceUpdateLookAtDir() {
    // GetNeckGoal reads the blended value, so it has to reach its goal first.
    _curDirZoom = dirZoom;
    if (!_lookObj) return;
    if (_lookAtDir) {
        // The neck moves before it turns, since the direction to the node depends on where the
        // neck is.
        _lookObj->SetLocalPosition(GetNeckGoal());
        _lookObj->LookAt(_lookAtDir->GetPosition());
    } else {
        _lookObj->SetLocalRotation(Quaternion::Identity);
        _lookObj->SetLocalPosition(Vector3::Zero);
    }
}

void SiegeCameraControler::OnCameraAnimEvent(std::string_view evtType) const {
    if (onCameraEvent) onCameraEvent(evtType);
}

void SiegeCameraControler::LateUpdate() {
    if (!lookAtTarget || !_lookObj || isLock) return;
    const float time = Time::GetUnscaledDeltaTime();
    // The pan goes first, so that Follow works with the pivot's new position.
    if (_moveToTarget != OUT_POINT) Pan(time);
    _lookAtDir ? TurnNeck(time) : ReleaseNeck(time);
    if (!isOnlyLook) Follow(time);
}

void SiegeCameraControler::Pan(float time) {
    const Vector3 next = Vector3::Lerp(lookAtTarget->GetPosition(), _moveToTarget, time * lookAtTargetMoveSmooth);
    // Each step covers only a share of what is left and would never quite arrive. Within
    // `endDistanceCheck` the pivot is therefore put on the goal, and the same exchange ends the
    // pan.
    const bool hasArrived = Vector3::Distance(next, _moveToTarget) < endDistanceCheck;
    lookAtTarget->SetPosition(hasArrived ? std::exchange(_moveToTarget, OUT_POINT) : next);
}

void SiegeCameraControler::ReleaseNeck(float time) {
    Transform& neck = *_lookObj;
    neck.SetLocalRotation(Quaternion::Lerp(neck.GetLocalRotation(), Quaternion::Identity, time * dirSmooth));
    if (!isOnlyLook) neck.SetLocalPosition(Vector3::Lerp(neck.GetLocalPosition(), Vector3::Zero, time * dirZoomSmooth));
}

void SiegeCameraControler::TurnNeck(float time) {
    // Makes the blend factor exceed 1 in any frame longer than about 10 microseconds, so the neck
    // sits on its goal at once. The smoothness comes from `_curDirZoom` alone.
    constexpr float AtOnce = 99999;
    Transform& neck = *_lookObj;
    if (!isOnlyLook) {
        _curDirZoom = math::Lerp(_curDirZoom, dirZoom, time * dirZoomSmooth);
        neck.SetLocalPosition(Vector3::Lerp(neck.GetLocalPosition(), GetNeckGoal(), time * AtOnce));
    }
    const Quaternion before = neck.GetRotation();
    // LookAt serves to compute the goal rotation; the next line then goes only part of the way
    // there from the old one.
    neck.LookAt(_lookAtDir->GetPosition());
    neck.SetRotation(Quaternion::Lerp(before, neck.GetRotation(), time * dirSmooth));
    // This grows by the frame, not by the second. From 1, in steps of 0.2, it reaches 50 after 245
    // frames; at 0.02 seconds a frame the factor is then 1, and the neck stays fixed on its node.
    dirSmooth += dirAddSpeed;
}

// Needs a node to look at. The result is in the rig's space, as the neck is its child. For a node
// 10 units ahead, a value of 0.1 gives a factor of 0.5 and puts the neck 5 units ahead; the clamp
// ends the retreat at a factor of -4.
Vector3 SiegeCameraControler::GetNeckGoal() const {
    return GetTransform()->InverseTransformPoint(_lookAtDir->GetPosition()) * (1 - 5 * math::Clamp01(_curDirZoom));
}

void SiegeCameraControler::Follow(float time) {
    // The zoom is eased here and the position again below, so a change of `zoom` starts gently.
    _curZoom = math::Lerp(_curZoom, zoom, time * zoomSmooth);
    const Vector3 goal = lookAtTarget->GetPosition() + _relCameraPos * _curZoom;
    GetTransform()->SetPosition(Vector3::Lerp(GetTransform()->GetPosition(), goal, time * moveSmooth));
}

void SiegeCameraControler::Describe(TypeBuilder<SiegeCameraControler>& type) {
    using Self = SiegeCameraControler;
    type.Base<Behaviour>()
        .Field("onCameraEvent", &Self::onCameraEvent)
        .Field("moveSmooth", &Self::moveSmooth)
        .Field("zoomSmooth", &Self::zoomSmooth)
        .Field("zoom", &Self::zoom)
        .Field("lookAtTarget", &Self::lookAtTarget)
        .Field("lookAtTargetMoveSmooth", &Self::lookAtTargetMoveSmooth)
        .Field("endDistanceCheck", &Self::endDistanceCheck)
        .Field("dirSmooth", &Self::dirSmooth)
        .Field("dirAddSpeed", &Self::dirAddSpeed)
        .Field("dirZoom", &Self::dirZoom)
        .Field("dirZoomSmooth", &Self::dirZoomSmooth)
        .Field("isLock", &Self::isLock)
        .Field("isOnlyLook", &Self::isOnlyLook)
        .Method("PointToPos", &Self::PointToPos)
        .Method("ClearMove", &Self::ClearMove)
        .Method("SetLookAtDir", Overload<Transform*, bool>(&Self::SetLookAtDir))
        .Method("SetLookAtDir", Overload<Transform*, float, float>(&Self::SetLookAtDir))
        .Method("GetCurLookAtPosition", &Self::GetCurLookAtPosition)
        .Method("ForceUpdatePosition", &Self::ForceUpdatePosition)
        .Method("ForceUpdateLookAtDir", &Self::ForceUpdateLookAtDir)
        .Method("OnCameraAnimEvent", &Self::OnCameraAnimEvent);
}

}  // namespace zorva
