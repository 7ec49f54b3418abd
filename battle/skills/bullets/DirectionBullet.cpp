/*
 * Walks a bullet from FromPos to ToPos, both given in advance, whatever row or parent it was
 * created with. A TargetParam is parsed into _selector after the base class has set the bullet up,
 * and that selector then picks the units to hit; with an empty text the base class picks them.
 */
#include "battle/skills/bullets/DirectionBullet.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/Trace.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorParser.h"

namespace zorva::battle {

void DirectionBullet::InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) {
    Trace(TraceId::DirectionBullet_InitBullet, otherOffset, gridY, baseID);
    BaseBullet::InitBullet(vo, otherOffset, gridY, baseID);
    if (TargetParam.empty()) return;
    const TDSkill& row = Require(Harm().skillLo);
    _selector = SelectorParser::Parse(this, TargetParam, row.checkSide, row.posTypes);
}

void DirectionBullet::InitPos(int parentGuid, FixVector2 otherOffset, Fix64 gridY) {
    Trace(TraceId::DirectionBullet_InitPos, parentGuid, otherOffset, gridY);
    WorldPostion = FromPos;
}

void DirectionBullet::InitMoveEntity() {
    Trace(TraceId::DirectionBullet_InitMoveEntity);
    // Movement in height is kept here, because ToPos may lie higher or lower than FromPos.
    TakeMovement();
    WalkTo(ToPos);
}

UnitList* DirectionBullet::SelectHitEntities() {
    Trace(TraceId::DirectionBullet_SelectHitEntities);
    if (!_selector) return BaseBullet::SelectHitEntities();
    // Parsed afresh for each request, so the list fits the present state of the battle. The list
    // stays the selector's own.
    _selector->Parse();
    return &_selector->listEntity;
}

void DirectionBullet::OnPoolReset() {
    Trace(TraceId::DirectionBullet_OnPoolReset);
    BaseBullet::OnPoolReset();
    FromPos = ToPos = FixVector2::Zero;
    TargetParam = {};
}

void DirectionBullet::OnPoolDispose() {
    Trace(TraceId::DirectionBullet_OnPoolDispose);
    DisposeAndClear(_selector);
}

}  // namespace zorva::battle
