/*
 * Turns a soldier's state into what is seen: motions, play speeds, hit flash, facing and the
 * sinking of the body. Motion and run speed requests are only noted when made, and UpdateMainHalf
 * applies them after the base class has done its step. Requests are judged against shownClip, a
 * copy of the playing clip that is refreshed at the start of that update, so they need not ask the
 * players themselves. Facing is likewise worked out in one method and written to the transform in
 * another.
 */
#include "siege/views/SiegeArmyView.h"

#include "base/TypeBuilder.h"
#include "engine/anim/tween/TweenAnimation.h"
#include "engine/anim/tween/Tweens.h"
#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "runtime/MainThread.h"
#include "siege/Ground.h"
#include "siege/Living.h"
#include "siege/SiegeBattleData.h"
#include "siege/soldiers/SiegeAnimatorEventTriger.h"

namespace zorva {

using namespace engine;

namespace {

constexpr float SinkSeconds = 4;
constexpr float SinkSecondsShown = 3;

}  // namespace

Shader* SiegeArmyView::GetLightShader() {
    static Handle<Shader> _lightShader;
    // Looked up again whenever the handle is empty, so a failed search is retried at the next
    // call.
    if (!_lightShader) _lightShader = Shader::Find("Mobile/Unlit (Supports Lightmap)");
    return _lightShader.get();
}

void SiegeArmyView::Awake() {
    SiegeArmyBehaviorBase::Awake();
    UpdateShaderName();
    CollectAnims();
    const SiegeLock lock;
    _isBaseArmy = false;
    // Until shownClip has a value, UpdateAnim and UpdateRunMotion ignore their callers.
    shownClip = ReadClip();
}

void SiegeArmyView::Start() {
    const SiegeLock lock;
    SiegeArmyBehaviorBase::Start();
    _attackRotation = GetTransform()->GetRotation();
}

void SiegeArmyView::OnDestroy() {
    SiegeArmyBehaviorBase::OnDestroy();
    motionCallbacks.Clear();
}

void SiegeArmyView::UpdateShaderName() {
    _hitShaderColorId = Shader::PropertyToID(hitShaderColorName);
    _receiveLightShaderId = Shader::PropertyToID(receiveLightShaderName);
}

void SiegeArmyView::UpdateMainHalf() {
    try {
        shownClip = ReadClip();
        SiegeArmyBehaviorBase::UpdateMainHalf();
        // The base step can destroy the soldier, and its players must not be touched after that.
        if (IsDestroyed()) return;
        ApplyRequests();
        if (_isGetHit) UpdateHitEffect();
    } catch (const Error&) {
        if (!DropsErrors()) throw;
    }
}

// Motions.

SiegeMotionType SiegeArmyView::GetCurMotionType() const {
    const bool showsClip = shownClip && shownClip->isPlaying && !shownClip->name.empty();
    return showsClip ? ParseMotion(shownClip->name) : SiegeMotionType::stand;
}

void SiegeArmyView::UpdateAnim(SiegeMotionType motionType, bool isResetTime, float movieSpeedPercent) {
    if (IsDead() || !shownClip) return;
    const bool isShown = MotionName(motionType) == shownClip->name;
    // A waiting run gives way even to the clip already shown: with stand on screen and run
    // waiting, asking for stand cancels the run. A waiting die, in contrast, survives that same
    // request unless isResetTime is set.
    if (isResetTime || !isShown || _curMotionChange == SiegeMotionType::run) {
        _curMotionChange = motionType;
        _isResetTime = isResetTime;
    }
    // A negative speed leaves the current one alone. Off the main thread the value waits for
    // ApplyRequests, because only the main thread applies it to the players.
    if (movieSpeedPercent >= 0) {
        _curMotionSpeed = movieSpeedPercent;
        if (MainThread::IsMainThread() && !DefersPlaySpeed()) ApplyRequestedPlaySpeed();
    }
    // Reached only while IsDead() is still false, so die has to be requested before the soldier
    // counts as dead.
    if (motionType == SiegeMotionType::die) StartDeathFly();
}

void SiegeArmyView::UpdateRunMotion(float curSpeed, float maxSpeed, float) {
    if (!shownClip) return;
    // At speed 5 of 20 with _maxMoveMovieSpeed 2, the run plays at 0.5. A top speed of zero gives
    // 0 instead of a division by zero.
    _curRunSpeed = maxSpeed != 0 ? curSpeed / maxSpeed * _maxMoveMovieSpeed : 0;
    if (shownClip->name == MotionName(SiegeMotionType::run)) return;
    _curMotionChange = SiegeMotionType::run;
    _isResetTime = false;
}

void SiegeArmyView::StopMove() {
    // Read before the base call, which may clear the target.
    const bool wasMoving = ground::IsSet(_moveTargetPos);
    SiegeArmyBehaviorBase::StopMove();
    _isNeedUpdateRotation = false;
    // A run that has not begun yet would otherwise begin now, and nothing would ever end it.
    if (wasMoving && !ground::IsSet(_moveTargetPos) && _curMotionChange == SiegeMotionType::run)
        UpdateAnim(SiegeMotionType::stand, false, 1);
}

void SiegeArmyView::ApplyRequests() {
    // The speeds come first because starting a motion runs callbacks, and these may leave new
    // requests for the next update.
    ApplyRequestedPlaySpeed();
    ApplyRequestedRunSpeed();
    StartRequestedMotion();
}

void SiegeArmyView::ApplyRequestedPlaySpeed() {
    // An empty optional means that nothing was asked for, so a requested speed of 0 is still
    // applied.
    if (const auto speed = std::exchange(_curMotionSpeed, std::nullopt)) ApplyPlaySpeed(*speed);
}

void SiegeArmyView::ApplyRequestedRunSpeed() {
    if (const auto speed = std::exchange(_curRunSpeed, std::nullopt)) ApplyRunSpeed(*speed);
}

void SiegeArmyView::StartRequestedMotion() {
    // Taken first, so that what the callbacks ask for, a death above all, is not lost.
    if (const auto motion = std::exchange(_curMotionChange, std::nullopt))
        PlayerMotion(*motion, std::exchange(_isResetTime, false));
}

void SiegeArmyView::PlayerMotion(SiegeMotionType motion, bool isResetTime) {
    if (!shownClip || KeepsMotion(motion, isResetTime)) return;
    // Must come before StartClip, which overwrites shownClip.
    const std::optional<SiegeMotionType> previous = FindMotion(shownClip->name);
    StartClip(motion, isResetTime);
    motionCallbacks.ReportChange(previous, motion, parmSelf, this);
}

void SiegeArmyView::OnAnimEvent(std::string_view eventMsg) {
    if (eventMsg == "1") {
        const SiegeLock lock;
        PlayerMotion(SiegeMotionType::stand, false);
    }
    // Sent after the lock above is released. The motion callbacks may have destroyed the soldier
    // by then, hence the check.
    if (!IsDestroyed()) SendSiegeEvent(eventMsg, GetGameObject());
}

void SiegeArmyView::SetIgnoreTimeScale(bool value) {
    if (IsDead()) return;
    _isIgnoreTimeScale = value;
    ApplyIgnoreTimeScale(value);
}

void SiegeArmyView::SetMoviePlaySpeed(float value) {
    if (IsDead()) return;
    // Otherwise an older waiting request would overwrite this value at the next update.
    if (!DefersPlaySpeed()) _curMotionSpeed.reset();
    ApplyPlaySpeed(value);
}

void SiegeArmyView::SetMaxMoveMovieSpeed(float value) {
    if (!IsDead()) _maxMoveMovieSpeed = value;
}

// The hit flash.

void SiegeArmyView::GetHitEffect() {
    // A hit during a flash starts it over from the initial colour.
    _getHitEffectTimeCount = 0;
    _isGetHit = true;
}

// Fades to hitColor and back in unscaled time. With hitEffectTime 0.2, the colour is halfway there
// at 0.05, full at 0.1, halfway back at 0.15 and restored from 0.2 on. A time of zero ends at once
// in the first branch, before any division by half.
void SiegeArmyView::UpdateHitEffect() {
    const float count = _getHitEffectTimeCount += Time::GetUnscaledDeltaTime();
    const float half = hitEffectTime / 2;
    if (count >= hitEffectTime) {
        _isGetHit = false;
        _curColor = _initColor;
    } else if (count >= half) {
        _curColor = Color::Lerp(hitColor, _initColor, (count - half) / half);
    } else {
        _curColor = Color::Lerp(_initColor, hitColor, count / half);
    }
    ApplyColor(_curColor);
}

// Facing.

void SiegeArmyView::UpdateThreadAttackRotation(float time) {
    // Cleared first, so that each early return below also keeps UpdateAttackRotation from writing
    // an old rotation.
    _isNeedUpdateRotation = false;
    if (!isAutoRotation || time <= 0 || !SiegeBattleData::isBattling) return;
    const std::optional<Vector3> point = FindPointToFace();
    if (!point) return;
    // Swapping the two points turns the soldier's back to the target.
    _attackRotation = isReverseDir ? ground::Facing(*point, _myPos) : ground::Facing(_myPos, *point);
    _isNeedUpdateRotation = true;
}

std::optional<Vector3> SiegeArmyView::FindPointToFace() const {
    // An explicit look target wins even on the move, whereas an enemy is faced only when no move
    // target is set.
    if (ground::IsSet(lookAtTarget)) return lookAtTarget;
    const SiegeArmyBehaviorBase* enemy = Living(_attackTargetArmy);
    if (!enemy || ground::IsSet(_moveTargetPos)) return std::nullopt;
    return enemy->GetMyPos();
}

void SiegeArmyView::UpdateAttackRotation() {
    if (_isNeedUpdateRotation) GetTransform()->SetRotation(_attackRotation);
}

// Death.

void SiegeArmyView::StartDeathFly() {
    if (!_impactTween || deadFlyDistance <= 0) return;
    // With deadDirAngle 60, the body turns by a random yaw between -30 and 30 before it flies.
    GetTransform()->Rotate({0, random::Range(-deadDirAngle / 2, deadDirAngle / 2), 0});
    FlyBack(deadFlyDistance, Ease::Linear);
}

void SiegeArmyView::DeadUpdate() {
    // With deadDestoryTime 2, sinking starts once _deadTime passes 2 and the object goes once it
    // passes 5, three seconds into the four-second tween. The exchange on _isDeadMove lets the
    // tween start only once.
    if (_deadTime > deadDestoryTime + SinkSecondsShown) {
        Destroy(GetGameObject());
    } else if (_deadTime > deadDestoryTime && !std::exchange(_isDeadMove, true)) {
        Tweens::LocalMoveAxis(*GetTransform(), 1, deadDownYPos, SinkSeconds)->isIndependentUpdate = true;
    }
}

void SiegeArmyView::Describe(TypeBuilder<SiegeArmyView>& type) {
    using Self = SiegeArmyView;
    // UpdateShaderName is registered along with the two shader names because a changed name has no
    // effect until it looks up the ids again.
    type.Base<SiegeArmyBehaviorBase>()
        .Field("audios", &Self::audios)
        .Field("deadDirAngle", &Self::deadDirAngle)
        .Field("deadFlyDistance", &Self::deadFlyDistance)
        .Field("deadDownYPos", &Self::deadDownYPos)
        .Field("deadDestoryTime", &Self::deadDestoryTime)
        .Field("isAutoRotation", &Self::isAutoRotation)
        .Field("isReverseDir", &Self::isReverseDir)
        .Field("hitShaderColorName", &Self::hitShaderColorName)
        .Field("receiveLightShaderName", &Self::receiveLightShaderName)
        .Field("hitEffectTime", &Self::hitEffectTime)
        .Field("hitColor", &Self::hitColor)
        .Field("lookAtTarget", &Self::lookAtTarget)
        .Method("SetMotionInCallBack", &Self::SetMotionInCallBack)
        .Method("SetMotionOutCallBack", &Self::SetMotionOutCallBack)
        .Method("UpdateShaderName", &Self::UpdateShaderName);
}

}  // namespace zorva
