#pragma once

#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/displacement/BaseFlyState.h"
#include "battle/units/injury/InjuredStates.h"

namespace zorva::battle {

class SelectorInfo;
class TDGrid;
class TDGridManager;
struct TDMonster;

/// The monster: walks left along its row, stops at plants and strikes them with its first normal skill, passes its
/// injury stages, and can be displaced and charmed. The base of every zombie kind.
class ZombieEntity : public BaseEntity {
public:
    /// `baseId` names a `TDMonster` row. Without one the unit is left without guid, rows and parts.
    void Init(int baseId, FixVector2 position, int teamType) override;
    void InitAttribute() override;
    /// Replaces the base attributes by a summoner's. Nothing for a unit whose set-up found no monster row.
    virtual void InitAttributeByHash(const AttributeTable* hashtable, bool setDefault);

    void UpdateSkillCoolTime(Fix64 deltaTime) override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnDie() override;
    bool IsZombieUnit() const override { return true; }
    void OnPoolDispose() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;
    std::string ToString() override;  ///< Traced.

    void DoNormalSkill(Fix64 deltaTime) override;
    void StopNormalSkill(bool noCheckAttacking) override;
    bool IsCanNormalAttack() const override { return !IsDisplaced(); }
    void StopSkill();
    void StopSkillAndStand();
    /// One frame of a dead zombie: runs its death skill, then marks it for removal.
    void UpdateDeath(Fix64 deltaTime);

    /// Puts the zombie at a world position and moves it to the cell there.
    void UpdatePos(FixVector2 targetPos);
    /// Names this zombie as the one that broke through, unless another did before.
    void RecordBreach();
    /// Charmed, and at the right edge.
    bool HasLeftField() const;
    /// Sets the movement back to a straight walk at the zombie's own speed, without starting it.
    void RestoreWalkingSpeed();
    virtual void PlayAppearAni();
    /// Traced for summoned zombies.
    virtual std::string_view GetMoveAnimation();

    void DoBuff(BaseBuff* buff) override;
    void UpdateAttribute(int attributeType, Fix64 changeValue) override;
    bool IsFlyBuff(int buffStateType) const;  ///< Traced.
    /// Starts a displacement, unless one is running.
    void ChangeFlyState(int flyType, int buffId, FlyParam param);
    void OnPush(Fix64 speed) override;
    void FinishFlyState() override;
    bool InFlyState() override;
    /// `InFlyState` without its trace point.
    bool IsDisplaced() const { return Require(m_flyState).IsFlying; }
    BaseFlyState* FlyState() const { return m_flyState; }

    FixVector2 endPos;  ///< Where the walk ends.
    BaseEntity* Target = nullptr;
    bool InSneak = false;

protected:
    void InitInjuryStages();
    virtual void SetMoveEntity(FixVector2 position);
    void InitMoveEntity(FixVector2 position);
    void AddEntity();
    virtual void OnSetMoveEntityEnd();

    /// The walking step, without its trace point.
    void Walk(Fix64 deltaTime);
    /// Moves the zombie to the cell that a walking step has taken it to. The plain zombie keeps its row.
    virtual void FollowWalkOnGrid();
    void FollowOnGridInBothAxes();

    void SelectedTarget(BaseSkill* skill);
    /// When `cell` holds several plants, targets the shield among them or nobody.
    void PreferShield(const TDGrid* cell);
    bool TargetsShieldPlant() const;
    static bool IsCrowded(const TDGrid* cell);
    /// Starts a normal skill and shows it; false when it does not start.
    bool StartAttack(BaseSkill& skill, int targetGuid);
    /// Advances the running attack; true when it has just ended, with a fresh target chosen if the old one is gone.
    bool FinishAttack(Fix64 deltaTime);
    /// Starts the current skill on `Target`, or on nobody, and warns the target.
    void AttackTarget();
    /// Whether the skill reaches a unit that far ahead; it also reaches a little way behind.
    bool CanReach(Fix64 ahead, const BaseSkill& skill) const;
    void ResetToMove();
    TDGridManager& Grid() const { return Require(m_gridMgr); }

    const TDMonster* m_tDMonster = nullptr;
    TDGridManager* m_gridMgr = nullptr;
    bool isNeedInitStartMove = true;

private:
    void InitSelectors();
    void UpdateLiving(Fix64 deltaTime);
    void AimAtShield();
    bool IsMoving() const { return m_moveEntity && m_moveEntity->IsMoving; }
    bool IsInRange(const BaseEntity& unit, const BaseSkill& skill) const;
    void DropStrawberry();
    BaseEntity* ZombiesGetTarget(int targetDis, int checkSide, int posTypeAry);
    void OnWalkEnded(bool displaced);
    void Advance(Fix64 deltaTime, bool displaced);
    void SandStormStop();
    void Charm();
    void Displace(BaseBuff& buff);

    ZombieInjuredState injuryStages;
    BaseFlyState* m_flyState = nullptr;
    SelectorInfo* _selector = nullptr;
    SelectorInfo* _selectorOnCharm = nullptr;
    int _frameCount = 0;  ///< Survives reuse; it decides in which frames a zombie in a crowd thinks.
};

/// Whether a cell, which may be missing, holds a plant that is not low-lying.
bool HoldsTallPlant(const TDGrid* cell);
/// The rightmost of the columns 9 to 6 that holds such a plant. Writes the grid's trace points.
std::optional<int> FindForemostPlantColumn(TDGridManager& grid, int row);

}  // namespace zorva::battle
