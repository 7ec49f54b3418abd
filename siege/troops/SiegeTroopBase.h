#pragma once

#include <numbers>

#include "runtime/ThreadMonoBehavior.h"
#include "siege/SiegeLock.h"
#include "siege/SiegeMotionType.h"

namespace zorva {

class SiegeArmyBehaviorBase;

/// A unit of the siege: soldiers that move as a body around an anchor, the enemy troops that they are to fight, and the
/// hit points that decide how many of them stand. It owns neither soldiers nor targets. All its code runs on the main
/// thread, under the SiegeLock.
class SiegeTroopBase : public ThreadMonoBehavior {
public:
    using Troops = std::vector<Handle<SiegeTroopBase>>;
    using Soldiers = std::vector<Handle<SiegeArmyBehaviorBase>>;

    static void Describe(TypeBuilder<SiegeTroopBase>& type);

    ~SiegeTroopBase() override { SiegeLock::WaitForRunningItem(); }

    void Init(engine::Vector3 curPos, bool isAttack, float hpNum);
    void CustomUpdate() override {}

    virtual void AddAttackTarget(const Value& myUnitId, SiegeTroopBase* target);
    void SetAttackTargets(const Value& myUnitId, Troops list);
    void ReplaceAndAddAttackTarget(const Value& myUnitId, SiegeTroopBase* oldTarget, SiegeTroopBase* newTarget);

    // These four do nothing without `isCanMove`.
    void MoveTo(engine::Vector3 targetPosVec3);
    /// Calls back after as many move ends as there are soldiers now: never, if one falls on the way.
    void MoveToAndAllEndCallBack(engine::Vector3 targetPosVec3, Callback callBack, Value parm);
    void RandomMoveTo(engine::Vector3 targetPosVec3, float radius);
    /// With `isUpdateArmy` the soldiers regroup around the anchor, and without it they stop where they are.
    void StopMove(bool isUpdateArmy);

    void UpdateArmyMotion(SiegeMotionType motionType, bool isReset);
    void AttackNow();
    void Celebrate();
    void CancleCelebrate();

    /// Tells whether the soldier that was hit must die. At most one falls per hit.
    bool DamageHandler(float damageNum, SiegeArmyBehaviorBase* army);
    /// Shares the damage out, and knocks each soldier back with the chance `randomImpact`.
    void RangeDamageHandler(float damageNum, float randomImpact, engine::Vector3 impactCenter, float impactForce,
                            bool isDefaultImpact);
    /// The troop goes at the end of the frame, and with `isKill` so do the bodies.
    void Dead(bool isKill);

    bool IsArmyAttacking(const SiegeArmyBehaviorBase* army) const;
    /// The first living candidate that no soldier of this troop attacks, else the first living one, else null.
    SiegeArmyBehaviorBase* ChooseTarget(const std::vector<SiegeArmyBehaviorBase*>& candidates) const;
    /// Fans out the soldiers that share the attacker's target.
    void ConfigBesetAngle(const SiegeArmyBehaviorBase& attacker);

    const Soldiers& GetArmyList() const { return _armyList; }
    const Troops& GetAttackTargets() const { return _attackTargets; }
    engine::Vector3 GetMyPos() const { return _myPos; }
    bool IsDead() const { return _isDead; }
    /// The troop is in range, so its soldiers may fight.
    bool IsOrderAttack() const { return _isOrderAttack; }
    float GetTopSpeed() const { return _maxMoveSpeed * _moveSpeedPercent; }
    float GetArrivalRadius() const { return endDistanceCheck * _moveSpeedPercent; }
    /// What is left of a distance between this troop's body and the other's; never negative.
    float GapTo(const SiegeTroopBase& other, float distance) const;

    // These reach the soldiers too.
    void SetMaxMoveSpeed(float value);
    void SetIgnoreTimeScale(bool value);
    void SetMoveSpeedPercent(float value);

    /// Gets a troop that has nothing to fight.
    static inline Callback onClientSimulateSearchTarget;

    /// The first argument of the four callbacks.
    Value parmSelf;
    Callback onMoveEndHandler;
    /// Also gets the damage and the soldier, and decides the hit in place of the death schedule.
    Callback onDamageHandler;
    /// Also gets the position and the side.
    Callback onInitHandler;
    Callback onDestroyHandler;

    /// Whether enemies may encircle its soldiers, and whether those encircle theirs.
    bool isBeset = true;
    bool canBeset = false;
    /// The arc, in radians, over which its soldiers spread around one target.
    double besetAngle = std::numbers::pi;
    /// The radius of its body.
    float armySize = 0;
    bool isCanAttack = false;
    /// Holds the troop's step.
    bool isDamaging = false;
    /// In units of SiegeBattleData::gridSizeY.
    float minAttackDistance = 0.5f;
    float maxAttackDistance = 1;
    /// Soldiers that are too close back off.
    bool isBackMove = false;
    bool isCanMove = true;

    int maxArmyNum = 0;
    float hp = 20;
    float maxHp = 20;
    /// The slope of the death schedule at no hit points.
    float deadVoSpeed = 0.3f;

    /// The speed at which the run plays at its normal rate.
    float normalMoveSpeed = 0;
    float endDistanceCheck = 0.3f;
    /// The longest that a soldier hesitates before a move.
    float maxStupidTime = 0.6f;
    float moveSpeedDampTime = 2;

    // Only kept for the scripts.
    std::string troopType;
    engine::Vector3 yOfferSet;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// The step of a troop that fights: moves the anchor, and then deals with the first living target or its lack.
    void UpdateFight();
    virtual void Engage(SiegeTroopBase& /*target*/) {}
    virtual void SeekTargets();
    void OrderAttack();

    Troops _attackTargets;

private:
    struct ArrivalCount;

    bool StartMove(engine::Vector3 target, bool isRandomMove);
    void HaltAnchor();
    void PlaceAnchor(engine::Vector3 position);
    void UpdateMoveToTarget();
    void UpdateBattleState();
    bool BaseDamageHandler(float damageNum, SiegeArmyBehaviorBase* army);
    int CountScheduledAlive() const;
    /// For a walk during which the scripts may be called.
    std::vector<SiegeArmyBehaviorBase*> CopyArmyList() const;

    Soldiers _armyList;
    engine::Vector3 _myPos;
    engine::Vector3 _moveTargetPos;
    float _moveSpeed = 0;
    float _maxMoveSpeed = 20;
    float _moveSpeedPercent = 1;
    bool _isIgnoreTimeScale = false;
    bool _isAttack = true;
    bool _isDead = false;
    bool _isOrderAttack = false;
    bool _isReadyCelebrate = false;
    bool _isRandomMove = false;
};

}  // namespace zorva
