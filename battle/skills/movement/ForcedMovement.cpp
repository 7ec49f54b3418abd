/*
 * Displaces a zombie by force: in an arc to a buff's caster, or in a level slide to the last
 * column or to a plant's column. DoFly picks the end point and the speed, sets the fly state and
 * starts one movement on the zombie; FinishFly undoes what the carry changed. SandstormFly reads
 * its route from the buff row in Init, so Init must run before its DoFly.
 */
#include "battle/skills/movement/ForcedMovement.h"

#include <optional>

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGridManager.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/zombies/ZombieEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace {

// The inner check meets a parameter that holds something other than a buff, the outer one a null
// buff pointer.
BaseBuff& CausingBuff(FlyParam param) {
    return Require(Require(std::get_if<BaseBuff*>(&param)));
}

// The end keeps the zombie's own y, so the path is level. The slide speed goes into the movement
// record first, which is why a walking zombie needs its speed restored afterwards.
void SlideTo(ZombieEntity& zombie, Fix64 endX, Fix64 speed) {
    zombie.Movement().Init(MoveType::Towards, speed, &zombie);
    zombie.StartMove(zombie.m_moveEntity, zombie.WorldPostion, {endX, zombie.WorldPosY()}, Fix64::Zero, Fix64::Zero,
                     MoveType::Towards);
}

}  // namespace

// Where a displacement cannot start, its buff removes itself: removal by id misses a buff during its first pass.

void PullFly::DoFly(FlyParam param) {
    Trace(TraceId::PullFly_DoFly);
    BaseBuff& buff = CausingBuff(param);
    // Tested before SetFlyState, so a pull that cannot start does not set the fly state.
    if (!buff.m_caster) return buff.Remove();
    SetFlyState();
    m_entity->StartMove(m_entity->m_moveEntity, m_entity->WorldPostion, buff.m_caster->WorldPostion, Fix64::Zero,
                        Fix64MagicNumber::NUMBER_0P1, MoveType::Projile);
}

void PushFly::DoFly(FlyParam param) {
    Trace(TraceId::PushFly_DoFly);
    Fix64 speed;
    // A speed passed directly wins and needs no buff; only otherwise must the parameter hold a
    // buff.
    if (const Fix64* given = std::get_if<Fix64>(&param)) {
        speed = *given;
    } else {
        BaseBuff& buff = CausingBuff(param);
        if (!buff.m_bullet) return buff.Remove();
        speed = buff.m_bullet->Attributes().GetAttribute(AttributeType::MoveSpeed);
    }
    SetFlyState();
    TDGridManager& grid = *m_entity->Battle().Grids;
    // Only x is used, which the second argument does not affect; but it enters the trace.
    SlideTo(*m_entity, grid.ServerToClientPos(Fix64(grid.GridWidth - 1), m_entity->GridIndex.x).x, speed);
}

void PushFly::FinishFly() {
    Trace(TraceId::PushFly_FinishFly);
    Require(m_entity).RestoreWalkingSpeed();
    BaseFlyState::FinishFly();
}

void SandstormFly::Init(ZombieEntity* entity, int buffId) {
    Trace(TraceId::SandstormFly_Init, buffId);
    BaseFlyState::Init(entity, buffId);
    const TDBuff& buff = Require(Tables().getBaseDataLO<TDBuff>(buffId));
    const FieldList& param = TDBattleData::ParseWithCache(buff.param, ConstValue::SplitterUnderscore);
    m_iStartIdx = param.Int(0);
    const std::optional<int> plantColumn =
        FindForemostPlantColumn(*Require(entity).Battle().Grids, static_cast<int>(entity->GridIndex.y));
    // A plant in the row overrides the second field. With "1_5_2_1" and the foremost plant in
    // column 7 the carry ends at 7; without a plant it ends at 5.
    m_iEndIdx = plantColumn ? *plantColumn : param.Int(1);
    m_speed = param.Fix(2);
    entity->InSneak = m_bNeedAppear = param.Int(3) == 1;
    LockAniInIdle = false;
}

void SandstormFly::DoFly(FlyParam /*param*/) {
    Trace(TraceId::SandstormFly_DoFly);
    SetFlyState();
    const Fix64 cellWidth = m_entity->Battle().Grids->ClientCellSize.x;
    SlideTo(*m_entity, (Fix64(m_iEndIdx) - Fix64MagicNumber::NUMBER_N0P45) * cellWidth, m_speed);
}

void SandstormFly::FinishFly() {
    Trace(TraceId::SandstormFly_FinishFly);
    ZombieEntity& zombie = Require(m_entity);
    if (zombie.m_moveEntity) {
        zombie.m_moveEntity->Stop(false);
        if (zombie.Attribute) zombie.RestoreWalkingSpeed();
    }
    // A hidden zombie keeps InSneak set here and plays its entrance; only the other branch clears
    // the flag directly.
    if (m_bNeedAppear) {
        zombie.PlayAppearAni();
    } else {
        zombie.InSneak = false;
    }
    // Cleared by hand, because this override does not call the base FinishFly.
    IsFlying = false;
}

}  // namespace zorva::battle
