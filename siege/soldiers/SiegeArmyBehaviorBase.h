#pragma once

#include "engine/anim/tween/Ease.h"
#include "runtime/ThreadMonoBehavior.h"
#include "siege/SiegeLock.h"
#include "siege/SiegeMotionType.h"

namespace zorva {

namespace engine {
class TweenAnimation;
}

class ShaderMotionControl;
class SiegeTroopBase;

/// One soldier of a troop, without a look: the views add that. It runs in two halves, both under the SiegeLock. The
/// update thread does the arithmetic of engaging and stepping on plain fields (SiegeEngagement.cpp); the main thread
/// chooses targets, starts attacks, calls the scripts and moves the object.
class SiegeArmyBehaviorBase : public ThreadMonoBehavior {
public:
    /// For UpdateAnim: leaves the play speed as it is.
    static constexpr float KeepSpeed = -1;

    static void Describe(TypeBuilder<SiegeArmyBehaviorBase>& type);

    ~SiegeArmyBehaviorBase() override { SiegeLock::WaitForRunningItem(); }

    void InitTroop(SiegeTroopBase& troop, engine::Vector3 offsetPos);
    void CustomUpdate() override;

    /// Either thread. The soldier keeps its height. False when it can't move, or has that very target already.
    bool MoveTo(engine::Vector3 targetPosVec3);
    /// Either thread. The move ends without `onMoveEnd`.
    virtual void StopMove();
    void UpdateCurPosition();
    void UpdateCurRotation();

    /// These get `(parmSelf, soldier)` after `onMoveEnd`. Setting that drops them all.
    void AddMoveEndListener(Callback listener) { moveEndListeners.push_back(std::move(listener)); }
    void RemoveMoveEndListener(const Callback& listener) { std::erase(moveEndListeners, listener); }
    void SetOnMoveEnd(Callback callback);

    void SearchAttackTarget(const std::vector<SiegeArmyBehaviorBase*>& targetList);
    void Attack(bool isSkill);
    void Celebrate();
    void CancleCelebrate();

    /// A zero `impactCenter` means no knock-back.
    void DamageHandler(float damageNum, engine::Vector3 impactCenter, float impactForce, bool isDefaultImpact);
    /// Pauses both halves until the template's tween, or a script, ends the knock-back.
    virtual void Impact(float distance, engine::Vector3 impactCenter, bool isDefaultImpact);
    void ImpactTween(float distance);
    void ImpactEndCallBack();
    void ImpactEnd();
    /// The body stays, for its view to play the death.
    void Dead();

    SiegeArmyBehaviorBase* GetAttackTargetArmy() const { return _attackTargetArmy.get(); }
    /// Null once dead.
    SiegeTroopBase* GetMyTroop() const;
    bool IsDead() const { return _isDead; }
    engine::Vector3 GetMyPos() const { return _myPos; }
    engine::Vector3 GetTroopOffsetPos() const { return _troopOffsetPos; }

    // What a view supplies. Those that the update thread calls touch plain fields only.

    /// Either thread. `isResetTime` restarts a motion that is playing.
    virtual void UpdateAnim(SiegeMotionType /*motionType*/, bool /*isResetTime*/, float /*movieSpeedPercent*/) {}
    virtual void GetHitEffect() {}
    virtual void Light(bool /*isLight*/) {}
    virtual void ChangeLayer(int /*layerIndex*/) {}
    /// Either thread.
    virtual bool IsIgnoreTimeScale() const { return false; }
    virtual void SetIgnoreTimeScale(bool /*value*/) {}
    virtual float GetMoviePlaySpeed() const { return 1; }
    virtual void SetMoviePlaySpeed(float /*value*/) {}
    /// The rate of the run at top speed.
    virtual float GetMaxMoveMovieSpeed() const { return 1; }
    virtual void SetMaxMoveMovieSpeed(float /*value*/) {}
    /// The nodes that bullets aim at, and the spread around them.
    virtual std::vector<Handle<engine::Transform>> GetHitPos() const { return {}; }
    virtual float GetHitPosOffset() const { return 0; }

    /// Gets each enemy troop that a search looks at; true ends the search there.
    static inline Callback isPriorAttack;

    /// The first argument of the callbacks, at first the table of the object's LuaItems. The second is the soldier.
    Value parmSelf;
    Callback onAttack;
    Callback onDead;
    /// Also gets the distance, and plays the knock-backs that are not the default one.
    Callback onImpact;
    /// Runs in place of ImpactEnd.
    Callback onImpactEnd;
    /// Also gets `isSkill`.
    Callback getAttackMotion;

    bool isCanImpact = true;
    float moveSpeedDampTime = 2;
    /// In units of SiegeBattleData::gridSizeY.
    float minAttackDistance = 0;
    float maxAttackDistance = 0;
    /// In seconds of standing or attacking.
    float attackCD = 1;

    // The troop sets these.
    engine::Vector3 tempMoveOffsetPos;
    double besetAngle = 0;
    /// The last choice of a target that found this soldier taken.
    uint64_t choiceStamp = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The main thread's half.
    virtual void UpdateMainHalf();
    virtual void UpdateAttackState();
    virtual void UpdateAttackRotation() {}
    virtual void DeadUpdate() {}
    void StartDueAttack();
    /// Plays the template's tween, if there is one, with an end value that far behind the soldier.
    void FlyBack(float distance, engine::Ease ease);
    /// The troop, while a battle runs and it orders the attack. Either thread.
    SiegeTroopBase* GetAttackingTroop() const;

    // The update thread's half.
    virtual SiegeMotionType GetCurMotionType() const { return SiegeMotionType::stand; }
    virtual void ThreadUpdateAttackState(float time);
    virtual void UpdateRunMotion(float /*curSpeed*/, float /*maxSpeed*/, float /*time*/) {}
    virtual void UpdateThreadAttackRotation(float /*time*/) {}
    virtual void DeadThreadUpdate(float /*time*/) {}
    void StandAndAttack();

    Handle<SiegeArmyBehaviorBase> _attackTargetArmy;
    Handle<engine::TweenAnimation> _impactTween;
    Handle<ShaderMotionControl> _shaderMotionControl;
    engine::Vector3 _myPos;
    engine::Vector3 _moveTargetPos;
    /// Enemies approach a soldier without a view along z only, and never encircle it.
    bool _isBaseArmy = true;

private:
    static constexpr float _turnSmoothing = 5;

    void CollectCandidates(const SiegeTroopBase& troop);
    void ApplyThreadResults();
    void ReportMoveEnd();
    void DrawHesitation();

    void ThreadUpdate(float deltaTime, float unscaledDeltaTime);
    engine::Vector3 GetBesetPoint(engine::Vector3 center, const SiegeTroopBase& troop, float radius);
    void SlideApart(engine::Vector3 point, float gap);
    void ThreadUpdateMoveToTarget(float time);
    void Arrive();
    bool Hesitate(float time);
    void UpdateCelebration(float time);

    Handle<SiegeTroopBase> _myTroop;
    Callback onMoveEnd;
    std::vector<Callback> moveEndListeners;
    /// Kept for its memory; what it points to is good only during a search.
    std::vector<SiegeArmyBehaviorBase*> _tempSearchTargetList;

    engine::Vector3 _troopOffsetPos;
    /// All zero, so that the first turn faces the way at once.
    engine::Quaternion _myRotation{0, 0, 0, 0};
    engine::Vector2 _anglePos1;
    engine::Vector2 _anglePos2;
    SiegeMotionType _curMotion = SiegeMotionType::stand;
    float _moveSpeed = 0;
    float _attackCDCount = 0;
    float _stupidTimeCount = 0;
    float _curStupidTime = 0;
    /// TimeUtil's, copied for the update thread.
    float timeScale = 1;
    bool _isDead = false;
    bool _isImpacting = false;
    bool _isBeseting = false;
    bool _isReadyCelebrate = false;

    // The update thread sets these, and the main thread takes them.
    bool _isMove = false;
    bool _isRotation = false;
    bool _isMoveEnd = false;
    bool _isAttack = false;
    bool _isRandom = false;
};

}  // namespace zorva
