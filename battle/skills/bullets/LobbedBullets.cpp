/*
 * Runs bullets that hit at the end of a timed flight instead of by overlap. InitMoveEntity picks a
 * landing point and calls Lob, which works out the flight time and gives the view the same time to
 * draw the arc. Update then counts that time down through WaitForLanding, which calls Fire once
 * and makes the bullet vanish. The kinds differ in where they land and in how Fire deals the harm.
 */
#include "battle/skills/bullets/LobbedBullets.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/skills/actions/ActionDoHarm.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/movement/TrajectoryHelper.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/skills/selectors/SelectorSteps.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void ProjileBullet::InitMoveEntity() {
    Trace(TraceId::ProjileBullet_InitMoveEntity);
    if (!harmVo || harmVo->targetGuid == -1) return Vanish();
    BaseEntity* target = Battle().GetEntity(harmVo->targetGuid);
    if (!IsAlive(target)) return;

    // The flight time is that to where the target's head will be in a second.
    const Fix64 speed = target->Attributes().GetAttribute(AttributeType::MoveSpeed);
    // The injury level is turned into an index by taking one off, so level 1 asks for value 0.
    const FixVector2 head = target->GetValue(target->InjuredStateLevel() - 1);
    // Zombies walk towards smaller x and others towards larger. A zombie at 500 with speed 20 and
    // a head offset of 5 gives 485; any other unit with these values gives 525.
    const Fix64 x = target->WorldPosX() + (target->EnitityType == EntityType::Zombie ? -speed : speed) + head.x;
    const Fix64 y = target->SubType() == EntitySubType::Shield_Wall ? WorldPosY() : target->WorldPosY() + head.y;
    Lob({x, y}, harmVo->high, target);
}

void ProjileBullet::Lob(FixVector2 landing, Fix64 high, BaseEntity* target) {
    m_delayTime = TrajectoryHelper::GetTrajectoryTime(WorldPostion, landing, high, Fix64MagicNumber::GRAVITY);
    // With a target the view gets a zero end point, since it follows the unit instead.
    const FixVector2 shownEnd = target ? FixVector2::Zero : landing;
    TaskCommandManager::AddCustomBullet(this, target, m_delayTime, high, shownEnd.x, shownEnd.y, ViewQueue());
}

// Left empty so that WorldPostion stays at the launch point while the view draws the flight.
void ProjileBullet::Move(Fix64 deltaTime) {
    Trace(TraceId::ProjileBullet_Move, deltaTime);
}

void ProjileBullet::Update(Fix64 deltaTime) {
    Trace(TraceId::ProjileBullet_Update, deltaTime);
    WaitForLanding(deltaTime);
}

void ProjileBullet::WaitForLanding(Fix64 deltaTime) {
    if (RemoveState) return;
    m_delayTime -= deltaTime;
    // Exactly 0 counts as landed. With 100 ms left and frames of 33 ms the values are 67, 34, 1
    // and -32, so the fourth frame lands.
    if (m_delayTime > 0) return;
    Fire(Harm().targetGuid);
    Vanish();
}

void ProjileBullet::OnPoolReset() {
    Trace(TraceId::ProjileBullet_OnPoolReset);
    BaseBullet::OnPoolReset();
    m_delayTime = Fix64::Zero;
}

void GridProjileBullet::InitMoveEntity() {
    Trace(TraceId::GridProjileBullet_InitMoveEntity);
    Lob(Battle().Grids->ServerToClientPos(TargetGridIndex.x, TargetGridIndex.y), Harm().high, nullptr);
}

// The cell decides who is hit; targetGuid is just traced. If the caster has left the battle,
// nothing is harmed and no hit action runs.
void GridProjileBullet::Fire(int targetGuid) {
    Trace(TraceId::GridProjileBullet_Fire, targetGuid);
    TDBattleData& battle = Battle();
    const BaseEntity* caster = battle.GetEntity(Harm().casterGuid);
    if (!caster) return;

    // This fills the battle's shared cell list with the one cell. The two selections below add
    // plants and zombies to the same unit list, and RunFireActions later reads the cells again.
    UnitList& units = battle.Selector->SelectScratchCells(
        *battle.Grids, {.column = static_cast<int>(TargetGridIndex.x), .row = static_cast<int>(TargetGridIndex.y)});
    EntitySelectType::Exe(battle.Selector->TmpGridList, units, EntityType::Plant);
    EntitySelectType::Exe(battle.Selector->TmpGridList, units, EntityType::Zombie);
    EntitySelectIgnoreSelf::Exe(units, caster);

    fireTargets.clear();
    for (int i = 0; i < units.size(); ++i) {  // A hit may refill this scratch list.
        // A unit created in this frame stands on its cell, but is not in the battle yet.
        BaseEntity* unit = battle.GetEntity(units[i]->Guid);
        if (!IsAlive(unit)) continue;
        ActionDoHarm::EasyDamage(m_attackNum, m_harmPct, SourceSkill, unit);
        // Guids are collected in the bullet's own list, so the hit actions do not depend on the
        // scratch list. A unit killed by the line above is still included.
        fireTargets.push_back(unit->Guid);
    }
    RunFireActions();
}

void GridProjileBullet::OnPoolReset() {
    Trace(TraceId::GridProjileBullet_OnPoolReset);
    ProjileBullet::OnPoolReset();
    TargetGridIndex = FixVector2::Zero;
}

void SpurtingBullet::StartInit(TDSkillHarmVo* vo, FixVector2 startPos) {
    Trace(TraceId::SpurtingBullet_StartInit, startPos);
    // The position must be set first, because InitBullet leads to Lob, which measures the flight
    // from WorldPostion.
    WorldPostion = startPos;
    InitBullet(vo, FixVector2::Zero, Fix64(Require(vo).gridY), At(Require(vo->skillEffectlo).derivates, 0));
}

// This replaces the base set-up and never calls InitPos, so the position from StartInit stands;
// otherOffset and gridY are just traced.
void SpurtingBullet::InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) {
    Trace(TraceId::SpurtingBullet_InitBullet, otherOffset, gridY, baseID);
    TakeRecordAndRows(vo, baseID);
    InitAttribute();
    CreateGuid(EnitityType);
    m_order = EntityOrderType::Top;
    // Tested before ShowInView, so a fragment whose target is already dead is not shown.
    if (!IsAlive(Battle().GetEntity(vo->targetGuid))) return Vanish();
    ShowInView();
    InitMoveEntity();
}

void SpurtingBullet::InitMoveEntity() {
    Trace(TraceId::SpurtingBullet_InitMoveEntity);
    BaseEntity* target = Battle().GetEntity(Harm().targetGuid);
    if (!IsAlive(target)) return Vanish();
    Lob(target->WorldPostion, Fix64MagicNumber::NUMBER_0P3, target);
}

void SpurtingBullet::Move(Fix64 deltaTime) {
    Trace(TraceId::SpurtingBullet_Move, deltaTime);
}

void SpurtingBullet::Update(Fix64 deltaTime) {
    Trace(TraceId::SpurtingBullet_Update, deltaTime);
    WaitForLanding(deltaTime);
}

void SpurtingBullet::Fire(int targetGuid) {
    Trace(TraceId::SpurtingBullet_Fire, targetGuid);
    // A unit that has left the battle during the flight takes nothing.
    if (BaseEntity* unit = Battle().GetEntity(targetGuid)) {
        DoHarmReport::UpdateTargetHp(unit, Harm().caseterAttack, 1, 0, harmVo);
    }
}

}  // namespace zorva::battle
