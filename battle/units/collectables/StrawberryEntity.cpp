/*
 * Runs a pickup's lifetime: the set-up loads its timer, updates count it down, and both running
 * out and being touched end in the same Vanish call.
 */
#include "battle/units/collectables/StrawberryEntity.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"

namespace zorva::battle {

void StrawberryEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::StrawberryEntity_Init, baseId, position, teamType);
    BaseEntity::Init(baseId, position, teamType);
    WorldPostion = position;
    // The grid cell is derived from the world position, so the two agree from the start.
    GridIndex = Battle().Grids->GetXY(position);
    m_liveTime = Fix64(10000);
    ShowInView();
}

void StrawberryEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::StrawberryEntity_Update, deltaTime);
    BaseEntity::Update(deltaTime);
    m_liveTime -= deltaTime;
    // A unit already marked for removal does not vanish again, though its timer keeps falling
    // below zero.
    if (!RemoveState && m_liveTime <= Fix64::Zero) Vanish();
}

void StrawberryEntity::OnTouch() {
    Trace(TraceId::StrawberryEntity_OnTouch);
    Battle().AddStrawberry(Fix64::One);
    Vanish();
}

void StrawberryEntity::OnPoolReset() {
    Trace(TraceId::StrawberryEntity_OnPoolReset);
    BaseEntity::OnPoolReset();
    m_liveTime = Fix64::Zero;
}

}  // namespace zorva::battle
