#pragma once

#include <vector>

#include "battle/skills/selectors/UnitList.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

class ActionBase;
class BaseSkill;
class FieldList;
class SelectorInfo;
class TDGrid;
class TDSkillHarmVo;

/// A unit that carries one harm record to whatever it touches. This class flies straight along its row and harms the
/// units it overlaps until its hit count is used up; the other kinds replace single steps.
/// Pooled; the battle's bullet table owns it, and it owns its harm record and hit actions.
class BaseBullet : public BaseEntity {
public:
    /// Sets the bullet up. The creator has set `TdData`, and adds the bullet to the battle afterwards.
    virtual void InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID);
    /// The same with the record that the creator has stored in `harmVo`.
    virtual void InitBulletNoHarmVo(FixVector2 otherOffset, Fix64 gridY, int baseID);
    /// Adds a bullet of the unit id in the attribute column `param[1]`, with the attack times `param[2]`, to take this
    /// one's place. Null when that column names no unit.
    virtual BaseEntity* Change(const FieldList& param, int audioId);

    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void CoolSetWaitTime(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    bool HasHit(int guid) const;

    TDSkillHarmVo* harmVo = nullptr;
    std::vector<ActionBase*> ListFireAction;  ///< Run on every unit that the bullet fires at.
    /// This and `m_caster` may outlive their owner; they then read the pooled object, or its next owner.
    BaseSkill* SourceSkill = nullptr;
    BaseEntity* m_caster = nullptr;
    bool FollowCastYIdx = true;  ///< Start at the parent's height, not at that of the row `targetGridIndexY`.
    bool m_turn = false;         ///< The bullet flies back.

protected:
    virtual void InitPos(int parentGuid, FixVector2 otherOffset, Fix64 gridY);
    virtual void InitMoveEntity();
    /// The units to hit in this frame, or null. The caller may reorder the list.
    virtual UnitList* SelectHitEntities();
    virtual UnitList* SelectedNormalHitEntities();
    virtual UnitList* SelectedAllGridHitEntities();
    /// Returns true when no further unit is to be hit in this frame.
    virtual bool OnHit(BaseEntity* baseEntity);
    virtual void Fire(int targetGuid);

    void TestHit();
    void MarkHit(int guid);
    /// Returns true when no hit is left.
    bool SpendHit();
    /// Points the record at a unit, and returns the attack with the bonuses against that unit.
    Fix64 AimAt(int targetGuid, Fix64 attack);
    TDSkillHarmVo& Harm() const { return Require(harmVo); }
    /// Takes the record, the unit rows and an empty attribute set.
    void TakeRecordAndRows(TDSkillHarmVo* vo, int baseID);
    /// Takes a movement record for straight moves at the bullet's speed.
    void TakeMovement();
    /// The same without vertical movement.
    void TakeRowMovement();
    /// The last column but one, or the last when the caster stands that far out.
    int FarColumn() const;
    /// The point of a column at the bullet's own height.
    FixVector2 PointInColumn(int column) const;
    bool HasStopped() const;
    void Splash();
    /// Runs the hit actions on `fireTargets` and on whatever cells the battle's scratch list holds.
    void RunFireActions();

    int casterEntityType = 0;  ///< Decides which side is hit, and in which order.
    int m_hitCount = 0;        ///< Hits left.
    Fix64 m_attackNum;
    Fix64 m_harmPct;
    Fix64 targetGridIndexY;
    std::vector<int> HitUnits;     ///< Guids, sorted.
    std::vector<int> fireTargets;  ///< What the hit actions are run on.

private:
    struct Cell {
        int column;
        int row;
    };

    void FollowGrid();
    UnitList* SelectByParam();
    const std::vector<BaseEntity*>& EnemiesOn(const TDGrid& cell) const;
    bool IsNormalHit(BaseEntity& unit, int posTypes) const;
    void ListCellsAround(Cell centre, int quarter);
    void TryAddGrid(int x, int y);
    void SortAndDoHitEntity(UnitList* list);

    UnitList baseEntities;
    SelectorInfo* hitSelection = nullptr;  ///< Held only during one hit test.
    std::vector<Cell> tmp1;
};

}  // namespace zorva::battle
