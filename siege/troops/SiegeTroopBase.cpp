/*
 * Leads a group of soldiers as one: it holds their shared hit points, targets and anchor position,
 * and turns an order to the troop into one for each soldier. UpdateFight is the step that derived
 * classes run; it moves the anchor and then lets Engage or SeekTargets decide about the battle.
 * The soldiers walk by themselves to places around the anchor, and fight only while
 * `_isOrderAttack` is set. Damage comes back through the soldiers, is taken from the common hit
 * points, and the answer tells the soldier whether to fall. Init has to set the hit points before
 * any damage arrives.
 */
#include "siege/troops/SiegeTroopBase.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "scripting/host/GameGlobalData.h"
#include "siege/Ground.h"
#include "siege/Living.h"
#include "siege/SiegeBattleData.h"
#include "siege/soldiers/SiegeArmyBehaviorBase.h"

namespace zorva {

using namespace engine;
using Soldier = SiegeArmyBehaviorBase;

/// Counts the move ends of one MoveToAndAllEndCallBack. The soldiers that it waits for share it.
struct SiegeTroopBase::ArrivalCount final : Callable {
    ArrivalCount(SiegeTroopBase& troop, Callback callBack, Value parm)
        : troop(&troop), awaited(std::ssize(troop._armyList)), callBack(std::move(callBack)), parm(std::move(parm)) {}

    Value Call(Arguments) override {
        // Only the call that reaches zero goes on. With three soldiers the first two return here,
        // and the third runs the callback.
        if (--awaited != 0) return {};
        if (troop) {
            // Without this the soldiers would go on calling a finished count at each later move
            // end. The handle is checked because the troop may be gone by then.
            for (Soldier* soldier : Existing(troop->_armyList)) soldier->RemoveMoveEndListener(SharedFrom(this));
        }
        if (callBack) callBack(parm);
        return {};
    }

    Handle<SiegeTroopBase> troop;
    int64_t awaited;
    Callback callBack;
    Value parm;
};

void SiegeTroopBase::Awake() {
    const SiegeLock lock;
    // The anchor starts where the object was placed, until Init or a move puts it elsewhere.
    _myPos = GetTransform()->GetPosition();
}

void SiegeTroopBase::Init(Vector3 curPos, bool isAttack, float hpNum) {
    PlaceAnchor(curPos);
    _isAttack = isAttack;
    // Both are set before the handler runs, so a script may change them there. `maxHp` is the
    // divisor in CountScheduledAlive and must not be zero.
    hp = maxHp = hpNum;
    if (onInitHandler) onInitHandler(parmSelf, curPos, isAttack);
}

void SiegeTroopBase::OnDestroy() {
    const SiegeLock lock;
    ThreadMonoBehavior::OnDestroy();
    // The handler runs while the soldiers and targets are still listed, so a script can read them
    // one last time.
    if (onDestroyHandler) onDestroyHandler(parmSelf);
    _isDead = true;
    onMoveEndHandler = onDamageHandler = onInitHandler = onDestroyHandler = nullptr;
    _attackTargets.clear();
    _armyList.clear();
}

std::vector<Soldier*> SiegeTroopBase::CopyArmyList() const {
    // A snapshot for loops whose calls may make a soldier fall, since BaseDamageHandler erases
    // from the list itself.
    auto soldiers = Existing(_armyList);
    return {soldiers.begin(), soldiers.end()};
}

void SiegeTroopBase::SetMaxMoveSpeed(float value) {
    _maxMoveSpeed = value;
    // Lets the run animation keep pace with the ground: a top speed of 3 against a normal one of 2
    // plays it at 1.5. A normal speed of zero leaves the rate at 1.
    const float ratio = normalMoveSpeed != 0 ? value / normalMoveSpeed : 1;
    for (Soldier* soldier : Existing(_armyList)) soldier->SetMaxMoveMovieSpeed(ratio);
}

void SiegeTroopBase::SetIgnoreTimeScale(bool value) {
    _isIgnoreTimeScale = value;
    for (Soldier* soldier : Existing(_armyList)) soldier->SetIgnoreTimeScale(value);
}

void SiegeTroopBase::SetMoveSpeedPercent(float value) {
    _moveSpeedPercent = value;
    for (Soldier* soldier : Existing(_armyList)) soldier->SetMoviePlaySpeed(value);
}

// Targets.

void SiegeTroopBase::AddAttackTarget(const Value&, SiegeTroopBase* target) {
    // New targets queue up behind the others, and the front one is the one engaged.
    if (std::find(_attackTargets.begin(), _attackTargets.end(), target) == _attackTargets.end())
        _attackTargets.push_back(target);
}

void SiegeTroopBase::SetAttackTargets(const Value&, Troops list) {
    _attackTargets = std::move(list);
}

void SiegeTroopBase::ReplaceAndAddAttackTarget(const Value&, SiegeTroopBase* oldTarget, SiegeTroopBase* newTarget) {
    const auto found = std::find(_attackTargets.begin(), _attackTargets.end(), oldTarget);
    // The new target takes over the old one's place in the queue. If the old one isn't listed,
    // nothing is added.
    if (found != _attackTargets.end()) *found = newTarget;
}

bool SiegeTroopBase::IsArmyAttacking(const Soldier* army) const {
    return isCanAttack && std::ranges::any_of(Existing(_armyList), [&](const Soldier* soldier) {
               return soldier->GetAttackTargetArmy() == army;
           });
}

Soldier* SiegeTroopBase::ChooseTarget(const std::vector<Soldier*>& candidates) const {
    // Stamping the targets once spares a walk of the troop for each candidate.
    static uint64_t stamp = 0;
    // A new number makes all earlier stamps stale, so none needs clearing. It is shared by all
    // troops because the stamps sit on the enemies, which several troops may mark.
    ++stamp;
    for (const Soldier* soldier : Existing(_armyList)) {
        // A troop that can't attack marks nobody, and then simply gets the first living candidate.
        if (Soldier* target = soldier->GetAttackTargetArmy(); target && isCanAttack) target->choiceStamp = stamp;
    }

    Soldier* firstLiving = nullptr;
    for (Soldier* candidate : candidates) {
        if (!candidate || candidate->IsDead()) continue;
        // The first living candidate that nobody here has taken wins, so the order of the list
        // counts. With A taken, B dead and C free, it is C.
        if (candidate->choiceStamp != stamp) return candidate;
        if (!firstLiving) firstLiving = candidate;
    }
    // When all the living are taken, soldiers double up on the first of them. Null means that no
    // candidate lives.
    return firstLiving;
}

void SiegeTroopBase::ConfigBesetAngle(const Soldier& attacker) {
    auto sharing =
        Existing(_armyList) | std::views::filter([target = attacker.GetAttackTargetArmy()](Soldier* soldier) {
            return soldier->GetAttackTargetArmy() == target;
        });
    const auto count = static_cast<double>(std::ranges::distance(sharing));
    // The angle is split evenly among the soldiers on this target: 2 radians for four of them
    // gives steps of 0.5. With nobody to share it, the step is 0 and the loop below does nothing.
    const double step = count > 0 ? besetAngle / count : 0;
    // One random turn of up to half a step either way shifts the whole fan, and leaves the spacing
    // as it is.
    const double turn = random::Range(static_cast<float>(-step / 2), static_cast<float>(step / 2));
    // Attackers and defenders lean an eighth of a circle to opposite sides. In that example, with
    // no turn, an attacker's fan starts at about -0.21 and goes on to 0.29, 0.79 and 1.29.
    const double first = turn - besetAngle / 2 + (_isAttack ? 1 : -1) * std::numbers::pi / 4;
    int index = 0;
    for (Soldier* soldier : sharing) soldier->besetAngle = first + step * index++;
}

// Moves.

bool SiegeTroopBase::StartMove(Vector3 target, bool isRandomMove) {
    // On false the callers leave the soldiers alone too, and a callback that came with the order
    // is not run.
    if (!isCanMove) return false;
    // A move ends the attack; the soldiers then let go of their targets.
    _isOrderAttack = false;
    _isRandomMove = isRandomMove;
    _moveTargetPos = target;
    return true;
}

void SiegeTroopBase::MoveTo(Vector3 targetPosVec3) {
    if (!StartMove(targetPosVec3, false)) return;
    for (Soldier* soldier : Existing(_armyList)) soldier->MoveTo(targetPosVec3 + soldier->GetTroopOffsetPos());
}

void SiegeTroopBase::MoveToAndAllEndCallBack(Vector3 targetPosVec3, Callback callBack, Value parm) {
    if (!StartMove(targetPosVec3, false)) return;
    const Callback countArrival = std::make_shared<ArrivalCount>(*this, std::move(callBack), std::move(parm));
    // Goes through the empty entries as well, because the count started from the size of the whole
    // list.
    for (const Handle<Soldier>& soldier : Soldiers(_armyList)) {
        if (soldier && soldier->MoveTo(targetPosVec3 + soldier->GetTroopOffsetPos())) {
            soldier->AddMoveEndListener(countArrival);
        } else {
            // A soldier that is gone, dead or won't move has no arrival to report. It is counted
            // here, or the callback would wait forever. If that is true of all, the callback runs
            // before this method returns.
            countArrival();
        }
    }
}

void SiegeTroopBase::RandomMoveTo(Vector3 targetPosVec3, float radius) {
    if (!StartMove(targetPosVec3, true)) return;
    for (Soldier* soldier : Existing(_armyList)) {
        const float distance = random::Range(0.0f, radius);
        const float direction = static_cast<float>(random::Range(0, 360)) * math::Deg2Rad;
        // Kept on the soldier, since StopMove needs it to send the soldier to the same scattered
        // place around the anchor.
        soldier->tempMoveOffsetPos = {distance * std::cos(direction), 0, distance * std::sin(direction)};
        soldier->MoveTo(targetPosVec3 + soldier->tempMoveOffsetPos);
    }
}

void SiegeTroopBase::StopMove(bool isUpdateArmy) {
    if (!isCanMove) return;
    HaltAnchor();
    for (Soldier* soldier : Existing(_armyList)) {
        if (isUpdateArmy) {
            // The soldiers are not halted here but sent to their places around the point where the
            // anchor stopped. With false they stop where they are.
            soldier->MoveTo(_myPos + (_isRandomMove ? soldier->tempMoveOffsetPos : soldier->GetTroopOffsetPos()));
        } else {
            soldier->StopMove();
        }
    }
}

void SiegeTroopBase::HaltAnchor() {
    _moveSpeed = 0;
    _moveTargetPos = Vector3::Zero;
}

void SiegeTroopBase::PlaceAnchor(Vector3 position) {
    _myPos = position;
    GetTransform()->SetPosition(position);
}

// The step.

void SiegeTroopBase::UpdateFight() {
    const SiegeLock lock;
    // `isDamaging` holds up the whole step, moves as well as the battle.
    if (_isDead || isDamaging) return;
    UpdateMoveToTarget();
    // Asked again, since the move-end handler may have killed the troop.
    if (!_isDead) UpdateBattleState();
}

void SiegeTroopBase::UpdateMoveToTarget() {
    if (!ground::IsSet(_moveTargetPos)) return;
    if (Vector3::Distance(_myPos, _moveTargetPos) < GetArrivalRadius()) {
        // The goal is cleared before the handler runs, so a move that the script orders from there
        // is kept.
        PlaceAnchor(std::exchange(_moveTargetPos, Vector3::Zero));
        if (onMoveEndHandler) onMoveEndHandler(parmSelf);
        return;
    }
    const float time = _isIgnoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // The speed nears the top speed by a share of the difference, so the anchor starts gently, as
    // the soldiers do.
    _moveSpeed = math::Lerp(_moveSpeed, GetTopSpeed(), time * moveSpeedDampTime);
    PlaceAnchor(ground::Step(_myPos, _moveTargetPos, _moveSpeed, _isIgnoreTimeScale ? 1 : Time::GetTimeScale()));
}

void SiegeTroopBase::UpdateBattleState() {
    if (!SiegeBattleData::isBattling || !isCanAttack) return;
    // Withdrawn at every step and given again by Engage, so the order lasts only while a target is
    // in range. UpdateFight holds the lock, which hides the moment in between from the soldiers'
    // thread.
    _isOrderAttack = false;
    if (_isReadyCelebrate) return;
    // The dead go first, so that the front entry is good to engage.
    std::erase_if(_attackTargets, [](const Handle<SiegeTroopBase>& target) { return !Living(target); });
    _attackTargets.empty() ? SeekTargets() : Engage(*_attackTargets.front());
}

void SiegeTroopBase::SeekTargets() {
    if (onClientSimulateSearchTarget) onClientSimulateSearchTarget(this);
}

float SiegeTroopBase::GapTo(const SiegeTroopBase& other, float distance) const {
    // From edge to edge: at a distance of 10 with sizes of 2 and 3 the gap is 5. Troops that
    // overlap get 0, never less.
    return math::Max(0, distance - armySize - other.armySize);
}

void SiegeTroopBase::OrderAttack() {
    _isOrderAttack = true;
    // StopMove leaves the order standing, whereas a call of MoveTo would withdraw it again.
    StopMove(true);
}

// Orders.

void SiegeTroopBase::UpdateArmyMotion(SiegeMotionType motionType, bool isReset) {
    for (Soldier* soldier : Existing(_armyList)) soldier->UpdateAnim(motionType, isReset, Soldier::KeepSpeed);
}

void SiegeTroopBase::AttackNow() {
    StopMove(true);
    // StopMove returns early for a troop that can't move. This clears a goal left from before
    // then.
    HaltAnchor();
    for (Soldier* soldier : CopyArmyList()) soldier->Attack(true);
}

void SiegeTroopBase::Celebrate() {
    // A second call changes nothing until CancleCelebrate. In the meantime the troop neither seeks
    // nor engages targets.
    if (_isReadyCelebrate) return;
    StopMove(false);
    HaltAnchor();
    _isOrderAttack = false;
    _isReadyCelebrate = true;
    for (Soldier* soldier : Existing(_armyList)) soldier->Celebrate();
}

void SiegeTroopBase::CancleCelebrate() {
    for (Soldier* soldier : Existing(_armyList)) {
        if (!soldier->IsDead()) soldier->CancleCelebrate();
    }
    _isReadyCelebrate = false;
}

// Damage.

bool SiegeTroopBase::DamageHandler(float damageNum, Soldier* army) {
    if (hp <= 0) return true;
    // A script's handler replaces the built-in one completely, and then has to lower `hp` itself.
    return onDamageHandler ? onDamageHandler(parmSelf, damageNum, army).ToBool() : BaseDamageHandler(damageNum, army);
}

bool SiegeTroopBase::BaseDamageHandler(float damageNum, Soldier* army) {
    hp -= damageNum;
    // With 10 soldiers, 100 hit points and a `deadVoSpeed` of 1, a drop to 85 leaves room for 9,
    // so the one that was hit falls. One hit fells one soldier at most, even if the count drops
    // further, unless the hit points run out.
    const bool falls = CountScheduledAlive() < std::ssize(_armyList);
    if (falls) {
        const auto found = std::find(_armyList.begin(), _armyList.end(), army);
        // The soldier doesn't leave the list by itself when it dies, so it is taken out here.
        if (found != _armyList.end()) _armyList.erase(found);
    }
    if (hp > 0) return falls;
    Dead(false);
    // True also covers the soldier just taken off the list: Dead no longer reaches it, so it has
    // to die by this answer.
    return true;
}

int SiegeTroopBase::CountScheduledAlive() const {
    // The mix of precisions decides on which side of a whole number the count falls.
    const float share = hp / maxHp;
    const double square = static_cast<double>(share) * share;
    // Blends a straight line with a square. At half the hit points and a `deadVoSpeed` of 0.5 that
    // is 0.25 + 0.125 = 0.375, so 8 of 20 stay; with 1 it would be 10. At full strength it gives
    // all of them.
    const auto curve = static_cast<float>(deadVoSpeed * share + (1 - deadVoSpeed) * square);
    return math::CeilToInt(static_cast<float>(maxArmyNum) * curve);
}

void SiegeTroopBase::RangeDamageHandler(float damageNum, float randomImpact, Vector3 impactCenter, float impactForce,
                                        bool isDefaultImpact) {
    if (hp <= 0) return;
    // A blow that uses up the hit points fells the whole troop at once, without knock-backs.
    if (damageNum >= hp) return Dead(false);
    if (_armyList.empty()) return;

    // Fixed before the loop, so that soldiers who fall on the way don't raise the share of the
    // rest: 30 among 6 is 5 each.
    const float share = damageNum / static_cast<float>(_armyList.size());
    for (Soldier* soldier : CopyArmyList()) {
        // A callback for an earlier soldier may have destroyed this one, which the copied list
        // still holds.
        if (soldier->IsDestroyed()) continue;
        // Drawn for each soldier, so `randomImpact` is the chance of being thrown; the damage is
        // the same either way.
        if (randomImpact >= random::Value()) {
            soldier->DamageHandler(share, impactCenter, impactForce, isDefaultImpact);
        } else {
            soldier->DamageHandler(share, Vector3::Zero, 0, isDefaultImpact);
        }
    }
}

void SiegeTroopBase::Dead(bool isKill) {
    // The soldiers' callbacks below may lead back here; the flag makes the second call return.
    if (std::exchange(_isDead, true)) return;
    _isOrderAttack = false;
    // The scripts hear of it while the soldiers are still listed and the troop object exists.
    RunGuarded("SiegeTroopBase.Dead",
               [&] { GameGlobalData::instance().callLuaFun("SiegeBattleControler", "TroopDead", this); });
    for (Soldier* soldier : CopyArmyList()) {
        if (soldier->IsDead()) continue;
        soldier->Dead();
        // Otherwise the bodies stay for their views. The check is there because `onDead` may have
        // destroyed the object already.
        if (isKill && !soldier->IsDestroyed()) Destroy(soldier->GetGameObject());
    }
    _armyList.clear();
    if (!IsDestroyed()) Destroy(GetGameObject());
}

void SiegeTroopBase::Describe(TypeBuilder<SiegeTroopBase>& type) {
    using Self = SiegeTroopBase;
    type.Base<ThreadMonoBehavior>()
        .StaticField("onClientSimulateSearchTarget", &onClientSimulateSearchTarget)
        .Field("isBeset", &Self::isBeset)
        .Field("canBeset", &Self::canBeset)
        .Field("besetAngle", &Self::besetAngle)
        .Field("armySize", &Self::armySize)
        .Field("troopType", &Self::troopType)
        .Field("isCanAttack", &Self::isCanAttack)
        .Field("isDamaging", &Self::isDamaging)
        .Field("onMoveEndHandler", &Self::onMoveEndHandler)
        .Field("onDamageHandler", &Self::onDamageHandler)
        .Field("onInitHandler", &Self::onInitHandler)
        .Field("onDestroyHandler", &Self::onDestroyHandler)
        .Field("yOfferSet", &Self::yOfferSet)
        .Field("minAttackDistance", &Self::minAttackDistance)
        .Field("maxAttackDistance", &Self::maxAttackDistance)
        .Field("isBackMove", &Self::isBackMove)
        .Field("isCanMove", &Self::isCanMove)
        .Field("maxArmyNum", &Self::maxArmyNum)
        .Field("hp", &Self::hp)
        .Field("maxHp", &Self::maxHp)
        .Field("deadVoSpeed", &Self::deadVoSpeed)
        .Field("normalMoveSpeed", &Self::normalMoveSpeed)
        .Field("endDistanceCheck", &Self::endDistanceCheck)
        .Field("maxStupidTime", &Self::maxStupidTime)
        .Field("moveSpeedDampTime", &Self::moveSpeedDampTime);
    type.Field("parmSelf", &Self::parmSelf).Transient();
    type.Field("armyList", &Self::_armyList).Transient();
    type.Field("attackTargets", &Self::_attackTargets).Transient();
    type.Field("isOrderAttack", &Self::_isOrderAttack).Transient();
    // This and the next two are properties because a new value has to reach the soldiers too,
    // which a plain field would not do.
    type.Property(
            "maxMoveSpeed", [](Self& self) { return self._maxMoveSpeed; }, &Self::SetMaxMoveSpeed)
        .Stored();
    type.Property(
            "isIgnoreTimeScale", [](Self& self) { return self._isIgnoreTimeScale; }, &Self::SetIgnoreTimeScale)
        .Property(
            "moveSpeedPercent", [](Self& self) { return self._moveSpeedPercent; }, &Self::SetMoveSpeedPercent)
        .Property("isAttack", [](Self& self) { return self._isAttack; })
        .Property("isDead", &Self::IsDead)
        .Property("myPos", &Self::GetMyPos)
        .Method("Init", &Self::Init)
        .Method("AddAttackTarget", &Self::AddAttackTarget)
        .Method("SetAttackTargets", &Self::SetAttackTargets)
        .Method("ReplaceAndAddAttackTarget", &Self::ReplaceAndAddAttackTarget)
        .Method("MoveTo", &Self::MoveTo)
        .Method("MoveToAndAllEndCallBack", &Self::MoveToAndAllEndCallBack)
        .Method("RandomMoveTo", &Self::RandomMoveTo)
        .Method("StopMove", &Self::StopMove)
        .Method("UpdateArmyMotion", &Self::UpdateArmyMotion)
        .Method("DamageHandler", &Self::DamageHandler)
        .Method("RangeDamageHandler", &Self::RangeDamageHandler)
        .Method("IsArmyAttacking", &Self::IsArmyAttacking)
        .Method("Dead", &Self::Dead)
        .Method("AttackNow", &Self::AttackNow)
        .Method("Celebrate", &Self::Celebrate)
        .Method("CancleCelebrate", &Self::CancleCelebrate)
        .Method("ConfigBesetAngle", &Self::ConfigBesetAngle);
}

}  // namespace zorva
