/*
 * Runs a soldier's life on the main thread: it picks a target, starts the attacks that have come
 * due, takes hits and dies. InitTroop has to come first, since without a troop the soldier neither
 * moves, searches nor takes damage. From then on CustomUpdate takes over what the update thread
 * has left in plain fields and flags, and passes it to the transform and the script callbacks. A
 * knock-back or death suspends this, and only ImpactEnd resumes it after a knock-back.
 */
#include "siege/soldiers/SiegeArmyBehaviorBase.h"

#include "base/TypeBuilder.h"
#include "engine/anim/tween/TweenAnimation.h"
#include "engine/math/Random.h"
#include "runtime/TimeUtil.h"
#include "scripting/components/LuaItems.h"
#include "siege/Ground.h"
#include "siege/Living.h"
#include "siege/SiegeBattleData.h"
#include "siege/troops/SiegeTroopBase.h"
#include "world/render/ShaderMotionControl.h"

namespace zorva {

using namespace engine;

void SiegeArmyBehaviorBase::Awake() {
    _shaderMotionControl = GetComponent<ShaderMotionControl>();
    _impactTween = GetComponent<TweenAnimation>();
    if (auto* items = GetComponent<LuaItems>()) parmSelf = items->luaTable();
}

void SiegeArmyBehaviorBase::Start() {
    // The position is read before the update function is set, so that the first step on the other
    // thread starts from where the object really stands.
    const SiegeLock lock;
    UpdateCurPosition();
    SetUpdateFun([this](float deltaTime, float unscaledDeltaTime) { ThreadUpdate(deltaTime, unscaledDeltaTime); },
                 &SiegeLock::Mutex());
}

void SiegeArmyBehaviorBase::OnDestroy() {
    // The lock keeps the update thread out while the handles and callbacks go. Clearing
    // `onMoveEnd` through its setter drops the listeners as well.
    const SiegeLock lock;
    ThreadMonoBehavior::OnDestroy();
    _isDead = true;
    _myTroop.reset();
    _attackTargetArmy.reset();
    onAttack = onDead = onImpact = onImpactEnd = getAttackMotion = nullptr;
    SetOnMoveEnd(nullptr);
}

void SiegeArmyBehaviorBase::InitTroop(SiegeTroopBase& troop, Vector3 offsetPos) {
    constexpr float LongRested = 999999;
    // The troop has to be set first: DrawHesitation reads its `maxStupidTime`, and StopMove
    // returns at once without it.
    _myTroop = &troop;
    _troopOffsetPos = offsetPos;
    // A count far above `attackCD` makes the first attack due as soon as a target is in reach.
    _attackCDCount = LongRested;
    DrawHesitation();
    UpdateCurPosition();
    StopMove();
}

SiegeTroopBase* SiegeArmyBehaviorBase::GetMyTroop() const {
    return _myTroop.get();
}

SiegeTroopBase* SiegeArmyBehaviorBase::GetAttackingTroop() const {
    SiegeTroopBase* troop = GetMyTroop();
    return SiegeBattleData::isBattling && troop && troop->IsOrderAttack() ? troop : nullptr;
}

// The main thread's half.

void SiegeArmyBehaviorBase::CustomUpdate() {
    const SiegeLock lock;
    // The update thread works with this copy, so it is renewed before anything else in the frame.
    timeScale = TimeUtil::timeScale;
    ThreadMonoBehavior::CustomUpdate();
    UpdateMainHalf();
}

void SiegeArmyBehaviorBase::UpdateMainHalf() {
    if (_shaderMotionControl) _shaderMotionControl->UpdateMotion();
    // Shader motion runs even for a soldier that is knocked back or dead; the rest waits. During
    // an attack motion the flags of the update thread stay set, and are taken once the motion is
    // over.
    if (_isImpacting) return;
    if (_isDead) return DeadUpdate();
    if (!IsAttackMotion(_curMotion)) {
        UpdateAttackState();
        ApplyThreadResults();
    }
    // A callback may have killed the soldier or knocked it back, and either has turned it already.
    if (!_isDead && !_isImpacting) UpdateAttackRotation();
}

void SiegeArmyBehaviorBase::UpdateAttackState() {
    const SiegeTroopBase* troop = GetAttackingTroop();
    if (!troop) return;
    // A living target is kept until it dies or the update thread drops it, so the costlier search
    // runs only without one.
    if (Living(_attackTargetArmy)) return StartDueAttack();
    CollectCandidates(*troop);
    SearchAttackTarget(_tempSearchTargetList);
}

void SiegeArmyBehaviorBase::CollectCandidates(const SiegeTroopBase& troop) {
    _tempSearchTargetList.clear();
    // By index, since the scripts may change the list.
    for (size_t index = 0; index < troop.GetAttackTargets().size(); ++index) {
        const SiegeTroopBase* enemy = Living(troop.GetAttackTargets()[index]);
        if (!enemy) continue;
        const float distance = Vector3::Distance(_myPos, enemy->GetMyPos());
        // The first living enemy gets in at any distance, so that the troop has something to walk
        // to; later ones must be in range. With a reach of 3 and a grid size of 2 the limit is 6:
        // enemies at 10, 5 and 8 give the soldiers of the first two.
        if (distance < maxAttackDistance * SiegeBattleData::gridSizeY || _tempSearchTargetList.empty()) {
            for (const auto& soldier : enemy->GetArmyList()) _tempSearchTargetList.push_back(soldier.get());
        }
        // Asked after the enemy has been handled, so a prior one ends the search even when it was
        // too far to be added.
        if (isPriorAttack && isPriorAttack(enemy).ToBool()) break;
    }
}

void SiegeArmyBehaviorBase::SearchAttackTarget(const std::vector<SiegeArmyBehaviorBase*>& targetList) {
    if (_isDead || !_myTroop) return;
    _attackTargetArmy = _myTroop->ChooseTarget(targetList);
    // Has to follow the choice, because the angles are shared out among the soldiers that have
    // this same target.
    _myTroop->ConfigBesetAngle(*this);
}

void SiegeArmyBehaviorBase::StartDueAttack() {
    // Taking the flag and clearing it in one go makes one due attack start one motion, however
    // many steps of the update thread have set it.
    if (std::exchange(_isAttack, false)) Attack(false);
}

void SiegeArmyBehaviorBase::ApplyThreadResults() {
    // Position comes before the move-end report, so that callbacks find the object at its goal. An
    // arrival sets no rotation, and the soldier keeps its last heading.
    if (std::exchange(_isMove, false)) {
        GetTransform()->SetPosition(_myPos);
        if (std::exchange(_isRotation, false)) GetTransform()->SetRotation(_myRotation);
    }
    if (std::exchange(_isMoveEnd, false)) ReportMoveEnd();
    // The update thread only asks for a new delay; the random number is drawn here.
    if (std::exchange(_isRandom, false)) DrawHesitation();
}

void SiegeArmyBehaviorBase::ReportMoveEnd() {
    _isBeseting = false;
    // A copy, since a listener may remove itself while it runs, as the troop's arrival count does.
    // It is taken before `onMoveEnd`, so a listener that this callback adds waits for the next
    // arrival.
    const std::vector<Callback> listeners = moveEndListeners;
    if (onMoveEnd) onMoveEnd(parmSelf, this);
    for (const Callback& listener : listeners) listener(parmSelf, this);
}

void SiegeArmyBehaviorBase::DrawHesitation() {
    if (_myTroop) _curStupidTime = random::Range(0.0f, _myTroop->maxStupidTime);
}

// Commands.

bool SiegeArmyBehaviorBase::MoveTo(Vector3 targetPosVec3) {
    const SiegeTroopBase* troop = GetMyTroop();
    // MoveToAndAllEndCallBack counts a false as an arrival, so it must mean that no move end will
    // follow from this order.
    if (_isDead || !troop || !troop->isCanMove || targetPosVec3 == _moveTargetPos) return false;
    _moveTargetPos = ground::AtHeight(targetPosVec3, _myPos.y);
    return true;
}

void SiegeArmyBehaviorBase::StopMove() {
    const SiegeTroopBase* troop = GetMyTroop();
    // A zero target stands for no move at all, and then nothing is touched.
    if (!troop || !troop->isCanMove || !ground::IsSet(_moveTargetPos)) return;
    _moveSpeed = 0;
    _isBeseting = false;
    _moveTargetPos = Vector3::Zero;
    // Only a run gives way to standing, so that stopping does not cut off an attack or a
    // celebration.
    if (GetCurMotionType() == SiegeMotionType::run) UpdateAnim(SiegeMotionType::stand, false, 1);
}

void SiegeArmyBehaviorBase::SetOnMoveEnd(Callback callback) {
    onMoveEnd = std::move(callback);
    moveEndListeners.clear();
}

void SiegeArmyBehaviorBase::UpdateCurPosition() {
    _myPos = GetTransform()->GetPosition();
}

void SiegeArmyBehaviorBase::UpdateCurRotation() {
    _myRotation = GetTransform()->GetRotation();
}

void SiegeArmyBehaviorBase::Attack(bool isSkill) {
    if (_isDead) return;
    // Stopping first matters: it may switch a run to standing, which the attack motion then
    // replaces. The other way round, the stop could end up overriding the attack.
    StopMove();
    _attackCDCount = 0;
    auto motion = SiegeMotionType::attack;
    if (getAttackMotion) motion = static_cast<SiegeMotionType>(getAttackMotion(parmSelf, this, isSkill).ToInt32());
    UpdateAnim(motion, true, KeepSpeed);
    if (onAttack) onAttack(parmSelf, this);
}

void SiegeArmyBehaviorBase::Celebrate() {
    // Only a wish; the update thread plays the motion once the soldier stands and its delay has
    // passed.
    if (!_isDead) _isReadyCelebrate = true;
}

void SiegeArmyBehaviorBase::CancleCelebrate() {
    UpdateAnim(SiegeMotionType::stand, true, KeepSpeed);
    _isReadyCelebrate = false;
}

// Harm.

void SiegeArmyBehaviorBase::DamageHandler(float damageNum, Vector3 impactCenter, float impactForce,
                                          bool isDefaultImpact) {
    GetHitEffect();
    // The troop answers true when this soldier has to fall. Its handler may also have killed the
    // soldier already, in which case Dead returns at once, and the next line sees `_isDead` and
    // skips the knock-back.
    if (!_isDead && _myTroop && _myTroop->DamageHandler(damageNum, this)) Dead();
    if (!_isDead && _myTroop && ground::IsSet(impactCenter)) Impact(impactForce, impactCenter, isDefaultImpact);
}

void SiegeArmyBehaviorBase::Impact(float distance, Vector3 impactCenter, bool isDefaultImpact) {
    if (!isCanImpact || _isDead) return;
    _isImpacting = true;
    // Facing the centre at the soldier's own height keeps it upright, and makes backward the way
    // out of the blast for FlyBack.
    GetTransform()->LookAt(ground::AtHeight(impactCenter, GetTransform()->GetPosition().y));
    if (!isDefaultImpact && onImpact) {
        onImpact(parmSelf, this, distance);
    } else {
        ImpactTween(distance);
    }
}

void SiegeArmyBehaviorBase::ImpactTween(float distance) {
    FlyBack(distance, Ease::OutCirc);
}

void SiegeArmyBehaviorBase::FlyBack(float distance, Ease ease) {
    if (!_impactTween) return;
    _impactTween->ease = ease;
    // A soldier that faces +z and gets a distance of 3 has an end value of (0, 0, -3).
    _impactTween->endValue = -GetTransform()->GetForward() * distance;
    _impactTween->Restart(true);
}

void SiegeArmyBehaviorBase::ImpactEndCallBack() {
    // A script that takes over here has to call ImpactEnd itself, or both halves stay paused.
    if (onImpactEnd) {
        onImpactEnd(parmSelf, this);
    } else {
        ImpactEnd();
    }
}

void SiegeArmyBehaviorBase::ImpactEnd() {
    if (_isDead) return;
    // The knock-back moved the object but not `_myPos`. Without this the next step would pull the
    // soldier back to where it was hit.
    UpdateCurPosition();
    _isImpacting = false;
    UpdateAnim(SiegeMotionType::stand, false, 1);
}

void SiegeArmyBehaviorBase::Dead() {
    if (_isDead) return;
    GetHitEffect();
    SetIgnoreTimeScale(true);
    UpdateAnim(SiegeMotionType::die, true, KeepSpeed);
    // Set before the callback, so that a script that calls Dead again gets nowhere. Troop and
    // target go only after it, and `onDead` can still read both.
    _isDead = true;
    _isImpacting = false;  // Nothing ends the knock-back of a body, which would then never sink.
    if (onDead) onDead(parmSelf, this);
    _attackTargetArmy.reset();
    _myTroop.reset();
}

void SiegeArmyBehaviorBase::Describe(TypeBuilder<SiegeArmyBehaviorBase>& type) {
    using Self = SiegeArmyBehaviorBase;
    type.Base<ThreadMonoBehavior>()
        .StaticField("isPriorAttack", &isPriorAttack)
        .Field("onAttack", &Self::onAttack)
        .Field("onDead", &Self::onDead)
        .Field("onImpact", &Self::onImpact)
        .Field("onImpactEnd", &Self::onImpactEnd)
        .Field("getAttackMotion", &Self::getAttackMotion)
        .Field("isCanImpact", &Self::isCanImpact)
        .Field("moveSpeedDampTime", &Self::moveSpeedDampTime)
        .Field("tempMoveOffsetPos", &Self::tempMoveOffsetPos)
        .Field("minAttackDistance", &Self::minAttackDistance)
        .Field("maxAttackDistance", &Self::maxAttackDistance)
        .Field("attackCD", &Self::attackCD)
        .Field("besetAngle", &Self::besetAngle);
    type.Field("parmSelf", &Self::parmSelf).Transient();
    // A property and not a field, so that a script's assignment goes through the setter and drops
    // the listeners too.
    type.Property(
            "onMoveEnd", [](Self& self) { return self.onMoveEnd; }, &Self::SetOnMoveEnd)
        .Property("attackTargetArmy", &Self::GetAttackTargetArmy)
        .Property("isDead", &Self::IsDead)
        .Property("myTroop", &Self::GetMyTroop)
        .Property("troopOffsetPos", &Self::GetTroopOffsetPos)
        .Property("shaderMotionControl", [](Self& self) { return self._shaderMotionControl; })
        .Property("myPos", &Self::GetMyPos)
        .Property("hitPos", &Self::GetHitPos)
        .Property("hitPosOffset", &Self::GetHitPosOffset)
        .Property("isIgnoreTimeScale", &Self::IsIgnoreTimeScale, &Self::SetIgnoreTimeScale)
        .Property("moviePlaySpeed", &Self::GetMoviePlaySpeed, &Self::SetMoviePlaySpeed)
        .Property("maxMoveMovieSpeed", &Self::GetMaxMoveMovieSpeed, &Self::SetMaxMoveMovieSpeed)
        .Method("InitTroop", &Self::InitTroop)
        .Method("MoveTo", &Self::MoveTo)
        .Method("StopMove", &Self::StopMove)
        .Method("Attack", &Self::Attack, {false})
        .Method("Celebrate", &Self::Celebrate)
        .Method("CancleCelebrate", &Self::CancleCelebrate)
        .Method("DamageHandler", &Self::DamageHandler)
        .Method("Impact", &Self::Impact)
        .Method("ImpactTween", &Self::ImpactTween)
        .Method("ImpactEndCallBack", &Self::ImpactEndCallBack)
        .Method("ImpactEnd", &Self::ImpactEnd)
        .Method("Dead", &Self::Dead)
        .Method("SearchAttackTarget", &Self::SearchAttackTarget)
        .Method("UpdateCurPosition", &Self::UpdateCurPosition)
        .Method("UpdateCurRotation", &Self::UpdateCurRotation)
        .Method("UpdateAnim", &Self::UpdateAnim, {false, KeepSpeed})
        .Method("Light", &Self::Light)
        .Method("ChangeLayer", &Self::ChangeLayer)
        .Method("GetHitEffect", &Self::GetHitEffect);
}

}  // namespace zorva
