/*
 * Walks a prop to a target on the ground and keeps its animators in step with the walk. MoveTo
 * only stores the target; Update then calls Walk each frame until the prop is near enough for
 * Arrive. A zero `_moveTargetPos` stands for no target. The motion that counts as current is read
 * from the clip, not remembered.
 */
#include "siege/scenery/SiegeSimpleAnimatorControl.h"

#include "base/TypeBuilder.h"
#include "runtime/TimeUtil.h"
#include "siege/Ground.h"
#include "siege/Living.h"

namespace zorva {

using namespace engine;

void SiegeSimpleAnimatorControl::SetRunning(bool isRunning) {
    // Switching off stops Update but keeps target and speed, so a walk goes on after StartUp.
    SetEnabled(isRunning);
    for (Animator* animator : Existing(_anims)) animator->SetEnabled(isRunning);
}

void SiegeSimpleAnimatorControl::SetIgnoreTimeScale(bool value) {
    _isIgnoreTimeScale = value;
    motion_animators::SetIgnoreTimeScale(_anims, value);
}

std::string SiegeSimpleAnimatorControl::GetCurMotionName() const {
    return motion_animators::ReadClipName(_anims).value_or("stand");
}

void SiegeSimpleAnimatorControl::PlayerMotion(SiegeMotionType motion, bool isResetTime) {
    const SiegeMotionType current = ParseMotion(GetCurMotionName());
    // Walk asks for the run in each frame; while that clip plays, such calls end here without a
    // new request or callback.
    if (motion == current && !isResetTime) return;
    motion_animators::Request(_anims, motion);
    motionCallbacks.ReportChange(current, motion, GetGameObject());
}

bool SiegeSimpleAnimatorControl::MoveTo(Vector3 target) {
    if (target == _moveTargetPos) return false;
    // With the prop's own height the walk stays level, and the distance to the target has no
    // vertical part.
    _moveTargetPos = ground::AtHeight(target, GetTransform()->GetPosition().y);
    return true;
}

// Unlike Arrive, this leaves the prop where it is, doesn't call `onMoveEnd`, and makes the next
// walk start from rest. Without a target it doesn't touch the motion either.
void SiegeSimpleAnimatorControl::StopMove() {
    if (!ground::IsSet(_moveTargetPos)) return;
    _moveSpeed = 0;
    _moveTargetPos = Vector3::Zero;
    PlayerMotion(SiegeMotionType::stand, false);
}

void SiegeSimpleAnimatorControl::Update() {
    // Done ahead of the early return, so requests are also cleared while the prop stands or time
    // is halted.
    motion_animators::ClearRequestIfTaken(_anims, ParseMotion(GetCurMotionName()));
    const float time = _isIgnoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    if (time <= 0 || !ground::IsSet(_moveTargetPos)) return;
    // The radius grows with the top speed: at 800 it is 0.3 * 2 = 0.6.
    const float arrivalRadius = _endDistanceCheck * (maxMoveMovieSpeed / 400);
    Vector3::Distance(GetTransform()->GetPosition(), _moveTargetPos) < arrivalRadius ? Arrive() : Walk(time);
}

void SiegeSimpleAnimatorControl::Arrive() {
    GetTransform()->SetPosition(_moveTargetPos);
    PlayerMotion(SiegeMotionType::stand, false);
    // The target is cleared before the callback, which may call MoveTo for the next leg; clearing
    // it afterwards would wipe that out.
    _moveTargetPos = Vector3::Zero;
    if (onMoveEnd) onMoveEnd(parmSelf, this);
}

void SiegeSimpleAnimatorControl::Walk(float time) {
    Transform& node = *GetTransform();
    const Quaternion facing = ground::Facing(node.GetPosition(), _moveTargetPos);
    node.SetRotation(Quaternion::Lerp(node.GetRotation(), facing, _turnSmoothing * time));
    // At the default of 999 the factor passes 1 in any frame over about a millisecond, so top
    // speed comes at once. A value of 2 would close 4% of the gap in 0.02 seconds, from 0 to 32 of
    // 800.
    _moveSpeed = math::Lerp(_moveSpeed, maxMoveMovieSpeed, moveSpeedDampTime * time);
    // At speed 800 with a normal speed of 400 the run plays at double rate. A normal speed of 0
    // gives the plain rate instead of a division by zero.
    motion_animators::SetRunSpeed(_anims, normalMoveMovieSpeed != 0 ? _moveSpeed / normalMoveMovieSpeed : 1);
    PlayerMotion(SiegeMotionType::run, false);
    const float timeScale = _isIgnoreTimeScale ? 1 : TimeUtil::timeScale;
    node.SetPosition(ground::Step(node.GetPosition(), _moveTargetPos, _moveSpeed, timeScale));
}

void SiegeSimpleAnimatorControl::Describe(TypeBuilder<SiegeSimpleAnimatorControl>& type) {
    using Self = SiegeSimpleAnimatorControl;
    type.Base<Behaviour>()
        .Field("audios", &Self::audios)
        .Field("onMoveEnd", &Self::onMoveEnd)
        .Field("maxMoveMovieSpeed", &Self::maxMoveMovieSpeed)
        .Field("normalMoveMovieSpeed", &Self::normalMoveMovieSpeed)
        .Field("moveSpeedDampTime", &Self::moveSpeedDampTime)
        .Field("_anims", &Self::_anims);
    type.Field("parmSelf", &Self::parmSelf).Transient();
    // `isIgnoreTimeScale` goes through its setter, so that a change reaches the animators as well
    // as the walk.
    type.Property("curMotionName", &Self::GetCurMotionName)
        .Property(
            "isIgnoreTimeScale", [](Self& self) { return self._isIgnoreTimeScale; }, &Self::SetIgnoreTimeScale)
        .Method("StartUp", &Self::StartUp)
        .Method("Shutdown", &Self::Shutdown)
        .Method("PlayerMotion", &Self::PlayerMotion, {false})
        .Method("SetMotionInCallBack", &Self::SetMotionInCallBack)
        .Method("SetMotionOutCallBack", &Self::SetMotionOutCallBack)
        .Method("MoveTo", &Self::MoveTo)
        .Method("StopMove", &Self::StopMove);
}

}  // namespace zorva
