/*
 * Creates ants during the harm phase of a cast. UseSkill picks the unit id, SetState loads the
 * counter and starts the timeline, and StartDoHarm creates at most one unit per call until the
 * count is used up. UseSkill has to run before the harm phase, because the creation step relies on
 * the id it stored.
 */
#include "battle/skills/summons/CreatePlantSkillEntity.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/effects/EffectParamParseUtils.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/plants/FormicinaeEntity.h"

namespace zorva::battle {

void CreatePlantSkillEntity::OnPoolReset() {
    Trace(TraceId::CreatePlantSkillEntity_OnPoolReset);
    m_unitId = m_currrentCount = 0;
    // SetState leaves this timer alone, so without this line a reused skill would start with time
    // left over from its former use.
    timeUp = Fix64::Zero;
    BaseSkill::OnPoolReset();
}

TDSkillDataVo* CreatePlantSkillEntity::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::CreatePlantSkillEntity_UseSkill);
    if (!effectLos || !m_caster) return nullptr;
    m_unitId = At(effectLos->derivates, 0);
    return TDSkillDataVo::Take();
}

void CreatePlantSkillEntity::SetState(int targetGuid) {
    Trace(TraceId::CreatePlantSkillEntity_SetState, targetGuid);
    m_currrentCount = m_useCount;
    StartSpacedTimeline(targetGuid, m_useCount);
}

void CreatePlantSkillEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::CreatePlantSkillEntity_StartDoHarm, deltaTime);
    if (m_useCount > 1) {
        if (!IsUseDue(timeUp, deltaTime)) return;
        // Subtracting the interval instead of zeroing the timer keeps the excess of a long frame,
        // so the spacing does not drift.
        timeUp -= Fix64(SkillLo().actionStartTime);
    }
    CallSubUnit(m_unitId);
    // A single use ends the phase at once and leaves the counter untouched. With three uses the
    // counter goes 3, 2, 1, 0 and the third unit ends it.
    if (m_useCount <= 1 || --m_currrentCount == 0) currentState = CastState::HarmDone;
}

void CreatePlantSkillEntity::CallSubUnit(int monsterId) {
    Trace(TraceId::CreatePlantSkillEntity_CallSubUnit, monsterId);
    FormicinaeEntity& ant =
        Require(Battle().CreateFormicinaeEntity(monsterId, Caster().GridIndex, TeamType::Left, AnimationKeys::STAND));
    const FieldList* factors = FindEffectParam(m_effectParams, EffectParamParseType::SummonAttributes);
    // The caster's attributes are read anew for each unit, so a change during a spaced cast
    // reaches the units still to come.
    ant.InitAttributeByHash(EffectParamParseUtils::ParseType_21(factors, Caster().Attribute));
}

}  // namespace zorva::battle
