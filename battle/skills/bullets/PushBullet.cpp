/*
 * Slides a bullet to the last column, giving a push buff to the units on its way and harming those
 * it still overlaps when it stops. RemoveState serves as the switch between the two: Update calls
 * Vanish before the last TestHit, so OnHit takes the harming branch in that frame.
 */
#include "battle/skills/bullets/PushBullet.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillHarmVo.h"

namespace zorva::battle {

void PushBullet::InitMoveEntity() {
    Trace(TraceId::PushBullet_InitMoveEntity);
    TakeRowMovement();
    TDGridManager& grid = *Battle().Grids;
    FixVector2 end = grid.ServerToClientPos(Fix64(grid.GridWidth - 1), targetGridIndexY);
    if (FollowCastYIdx) end.y = WorldPostion.y;
    WalkTo(end);
}

void PushBullet::Update(Fix64 deltaTime) {
    Trace(TraceId::PushBullet_Update, deltaTime);
    if (RemoveState) return;
    if (HasStopped()) {
        // Pushed units were marked as hit; without this they would be passed over by the harming
        // test.
        HitUnits.clear();
        Vanish();
    }
    TestHit();
}

bool PushBullet::OnHit(BaseEntity* baseEntity) {
    Trace(TraceId::PushBullet_OnHit);
    return RemoveState ? OnNormalHit(baseEntity) : OnPushHit(baseEntity);
}

bool PushBullet::OnPushHit(BaseEntity* baseEntity) {
    Trace(TraceId::PushBullet_OnPushHit);
    BaseEntity* caster = Battle().GetEntity(Harm().casterGuid);
    DoHarmReport::TryAddBuff(PUSH_BUFF, caster, baseEntity, Harm().bulletGuid, Fix64::Zero, true);
    // The mark keeps a unit from getting the buff again in every frame of overlap.
    MarkHit(baseEntity->Guid);
    return false;
}

bool PushBullet::OnNormalHit(BaseEntity* baseEntity) {
    Trace(TraceId::PushBullet_OnNormalHit);
    Fire(baseEntity->Guid);
    // With 2 hits left and three units overlapped, the third is spared.
    return SpendHit();
}

}  // namespace zorva::battle
