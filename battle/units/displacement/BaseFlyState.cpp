/*
 * Shared steps of a displacement: Init binds the zombie, SetFlyState marks it as flying and stops
 * its normal skill, and FinishFly clears the mark and removes the causing buff, with id 0 standing
 * for no buff.
 */
#include "battle/units/displacement/BaseFlyState.h"

#include "battle/core/Trace.h"
#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

void BaseFlyState::Init(ZombieEntity* entity, int buffId) {
    Trace(TraceId::BaseFlyState_Init, buffId);
    m_entity = &Require(entity);
    IsFlying = false;
    m_buffId = buffId;
}

void BaseFlyState::DoFly(FlyParam) {
    Trace(TraceId::BaseFlyState_DoFly);
}

void BaseFlyState::SetFlyState() {
    Trace(TraceId::BaseFlyState_SetFlyState);
    IsFlying = true;
    m_entity->StopNormalSkill(false);
}

void BaseFlyState::FinishFly() {
    Trace(TraceId::BaseFlyState_FinishFly);
    IsFlying = false;
    if (m_buffId != 0) m_entity->RemoveBuff(m_buffId);
}

}  // namespace zorva::battle
