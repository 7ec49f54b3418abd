/*
 * Flies a bullet from launcher to target and passes it to and from the pool. A use runs through
 * GetBullet, ReadyShot, Init, a CustomUpdate per pass, Land and Recycle. ReadyShot marks the
 * bullet alive but holds it, and Init lets it go. Its place is worked out afresh from the elapsed
 * time, never added up, so the target may move during the flight.
 */
#include "siege/bullets/SiegeBulletBase.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/anim/tween/TweenAnimation.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "siege/Living.h"
#include "siege/SiegeBattleData.h"
#include "siege/bullets/BulletTail.h"
#include "siege/bullets/SiegeBulletPool.h"
#include "siege/soldiers/SiegeArmyBehaviorBase.h"
#include "siege/troops/SiegeTroopBase.h"

namespace zorva {

using namespace engine;

void SiegeBulletBase::AddBulletSrc(SiegeBulletBase& bullet, int buffNum) {
    Engine::Get<SiegeBulletPool>().AddBulletSrc(bullet, buffNum);
}

SiegeBulletBase* SiegeBulletBase::GetBullet(const std::string& bulletType) {
    SiegeBulletBase* bullet = Engine::Get<SiegeBulletPool>().Take(bulletType);
    if (bullet && bullet->onUsedHandler) bullet->onUsedHandler();
    return bullet;
}

void SiegeBulletBase::RecycleBullet(SiegeBulletBase& bullet) {
    if (!SiegeBattleData::isBattling) return;
    // The handler runs before the bullet is free, so a handler that takes a new bullet can't be
    // given this one. Hand in a bullet once per use: the pool appends it without looking whether
    // it is there already.
    if (bullet.onRecycleHandler) bullet.onRecycleHandler();
    Engine::Get<SiegeBulletPool>().Add(bullet);
}

void SiegeBulletBase::ClearBuff() {
    Engine::Get<SiegeBulletPool>().Clear();
}

void SiegeBulletBase::Awake() {
    for (TweenAnimation* tween : GetComponentsInChildren<TweenAnimation>()) _tweens.push_back(tween);
    if (tail) bullet_tail::Build(*tail);
}

void SiegeBulletBase::OnDestroy() {
    ThreadMonoBehavior::OnDestroy();
    ForgetTargets();
}

void SiegeBulletBase::ReadyShot(SiegeArmyBehaviorBase*, Transform& readyTranform, Transform* lookAtTranform) {
    Transform& node = *GetTransform();
    _isReady = true;
    // The parent comes first, since the zero position is meant in the launcher's space.
    node.SetParent(&readyTranform);
    node.SetLocalPosition(Vector3::Zero);
    _hasDir = lookAtTranform != nullptr;
    if (_hasDir) node.SetForward(lookAtTranform->GetPosition() - readyTranform.GetPosition());
    // The tweens rest while the bullet waits in the launcher; Init restarts them.
    for (TweenAnimation* tween : Existing(_tweens)) tween->Pause();
    SetEnabled(true);
    if (onReadyHandler) onReadyHandler();
    _isAlive = true;
}

void SiegeBulletBase::Init(SiegeArmyBehaviorBase* targetArmy, Vector3 targetPos, SiegeTroopBase* myTroop,
                           bool isFocusTroop) {
    _isReady = false;
    GetTransform()->SetParent(nullptr);
    _isFocusTroop = isFocusTroop;
    _attackTargetArmy = targetArmy;
    _attackTargetTroop = targetArmy ? targetArmy->GetMyTroop() : nullptr;
    _myTroop = myTroop;
    // A pooled bullet may still hold a node from an earlier flight, and ChooseHitNode sets none
    // when the soldier offers none or the shot is at a troop.
    _hitPostion.reset();
    if (targetArmy && !isFocusTroop) ChooseHitNode(*targetArmy);

    _startPos = GetTransform()->GetPosition();
    _targetPos = targetPos;
    _moveTimeCount = 0;
    // The root of a hundredfold distance, over 10, is the root of the distance. With the default
    // damping, 25 units take 5 * 1.5 = 7.5 seconds. The time is fixed here, so a target that moves
    // away makes the bullet faster, not later.
    const double hundredfoldDistance = Vector3::Distance(_startPos, targetPos) * 100;
    _moveTime = static_cast<float>(std::sqrt(hundredfoldDistance) / 10 * flyTimeDamp);
    // This speed brings the arc back to zero just at the end. With gravity -1 and 7.5 seconds it
    // is 3.75, and the arc peaks halfway at about 7.03.
    _startSpeedV = gravity * -0.5f * _moveTime;
    _maxTailTime = tailTimePercent * _moveTime;
    _maxTailPos = 0.66f * _moveTime;
    for (TweenAnimation* tween : Existing(_tweens)) tween->Restart();
}

// Picks one hit node at random and an offset within the spread on each axis. Both are kept for the
// whole flight, so the aim follows the node without jittering. Without nodes the bullet aims at
// the soldier's own position.
void SiegeBulletBase::ChooseHitNode(const SiegeArmyBehaviorBase& target) {
    const std::vector<Handle<Transform>> nodes = target.GetHitPos();
    if (nodes.empty()) return;
    _hitPostion = nodes[random::Range(0, static_cast<int>(nodes.size()))];
    const float spread = target.GetHitPosOffset();
    for (int axis = 0; axis < 3; ++axis) _hitPostionOffset[axis] = random::Range(-spread, spread);
}

void SiegeBulletBase::CustomUpdate() {
    if (!IsEnabled()) return;  // Recycled earlier in this very pass.
    // Once the battle is over this parks the bullet, but RecycleBullet returns early, so it
    // doesn't join the free ones. Being switched off, it is skipped from then on.
    if (!SiegeBattleData::isBattling) return Recycle();
    if (!_isAlive || _isReady || (!isIgnoreTimeScale && Time::GetTimeScale() == 0)) return;
    _moveTimeCount += isIgnoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    if (_moveTimeCount > _moveTime) return Land();

    // The target is refreshed first, so that this frame's position already leads to where it
    // stands now.
    FollowTarget();
    Transform& node = *GetTransform();
    const Vector3 position = GetFlyPosition(_moveTimeCount);
    // The heading is the step from the old position to the new, so it must be set before the move.
    // A step of zero has no direction and leaves the heading alone.
    if (_hasDir && position != node.GetPosition()) node.SetForward(position - node.GetPosition());
    node.SetPosition(position);
    if (isTail && tail) UpdateTail();
}

void SiegeBulletBase::Land() {
    // Cleared before the handler runs, so the hit is reported once, and a handler that readies the
    // bullet again isn't undone. If the handler doesn't recycle it, the bullet stays where it was
    // last drawn.
    _isAlive = false;
    if (onDamageHandler) {
        onDamageHandler();
    } else {
        Recycle();
    }
}

// When the target no longer counts as living, `_targetPos` keeps its last value and the bullet
// flies on to that spot.
void SiegeBulletBase::FollowTarget() {
    if (_isFocusTroop) {
        if (const SiegeTroopBase* troop = Living(_attackTargetTroop)) _targetPos = troop->GetTransform()->GetPosition();
    } else if (const SiegeArmyBehaviorBase* soldier = Living(_attackTargetArmy)) {
        _targetPos =
            _hitPostion ? _hitPostion->GetPosition() + _hitPostionOffset : soldier->GetTransform()->GetPosition();
    }
}

// A straight line from start to target plus a height that is zero at both ends. A shot over no
// distance has a flight time of 0, hence the check before the division.
Vector3 SiegeBulletBase::GetFlyPosition(float time) const {
    const float arc = gravity / 2 * time * time + _startSpeedV * time;
    return Vector3::LerpUnclamped(_startPos, _targetPos, _moveTime > 0 ? time / _moveTime : 0) + Vector3::Up * arc;
}

// The tail's length, in seconds, grows with the time flown until `_maxTailPos`, then shrinks with
// the time left. In a flight of 7.5 seconds the limits are 1.5 and 4.95, so at 2.475 the tail
// spans 0.75. Its points come from the curve to the present target, not from places that the
// bullet really passed.
void SiegeBulletBase::UpdateTail() {
    const float now = _moveTimeCount;
    const float growth = now < _maxTailPos ? now : _moveTime - now;
    const float length = _maxTailPos > 0 ? _maxTailTime * growth / _maxTailPos : 0;
    const float step = length / (bullet_tail::SlotCount - 1);
    bullet_tail::Trail trail;
    for (size_t slot = 0; slot < trail.size(); ++slot)
        trail[slot] = GetFlyPosition(now - length + static_cast<float>(slot) * step);
    bullet_tail::Lay(*tail, trail);
}

void SiegeBulletBase::Recycle() {
    ForgetTargets();
    // Parking comes before RecycleBullet, so the handler and the pool get a bullet that is already
    // off. RecycleBullet alone neither parks it nor drops its targets.
    Park();
    RecycleBullet(*this);
}

void SiegeBulletBase::Park() {
    SetEnabled(false);
    GetTransform()->SetPosition(POSITION);
}

void SiegeBulletBase::ForgetTargets() {
    _myTroop.reset();
    _hitPostion.reset();
    _attackTargetArmy.reset();
    _attackTargetTroop.reset();
}

void SiegeBulletBase::Describe(TypeBuilder<SiegeBulletBase>& type) {
    using Self = SiegeBulletBase;
    type.Base<ThreadMonoBehavior>()
        .Field("tail", &Self::tail)
        .Field("bulletType", &Self::bulletType)
        .Field("gravity", &Self::gravity)
        .Field("flyTimeDamp", &Self::flyTimeDamp)
        .Field("onReadyHandler", &Self::onReadyHandler)
        .Field("onDamageHandler", &Self::onDamageHandler)
        .Field("onUsedHandler", &Self::onUsedHandler)
        .Field("onRecycleHandler", &Self::onRecycleHandler)
        .Field("isIgnoreTimeScale", &Self::isIgnoreTimeScale)
        .Field("isTail", &Self::isTail)
        .Field("tailTimePercent", &Self::tailTimePercent)
        .Property("attackTargetArmy", [](Self& self) { return self._attackTargetArmy; })
        .Property("attackTargetTroop", [](Self& self) { return self._attackTargetTroop; })
        .Property("myTroop", [](Self& self) { return self._myTroop; })
        .StaticMethod("AddBulletSrc", &AddBulletSrc)
        .StaticMethod("GetBullet", &GetBullet)
        .StaticMethod("RecycleBullet", &RecycleBullet)
        .StaticMethod("ClearBuff", &ClearBuff)
        .Method("ReadyShot", &Self::ReadyShot)
        .Method("Init", &Self::Init)
        .Method("Recycle", &Self::Recycle);
}

}  // namespace zorva
