#include "battle/skills/plants/AntlionSkill.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/Trace.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void AntlionSkill::ResetOriginCoolTime(bool isInit, BaseEntity* targetEntity) {
    Trace(TraceId::AntlionSkill_ResetOriginCoolTime);
    const bool hasPrey = !isInit && IsAlive(m_caster) && IsAlive(targetEntity);
    RestartCoolDown(hasPrey ? DigestionTime(*targetEntity) : Fix64(SkillLo().cdms));
}

Fix64 AntlionSkill::DigestionTime(const BaseEntity& prey) const {
    Fix64 attack = CasterAttribute(AttributeType::Attack);
    if (attack == 0) attack = Fix64::One;
    Fix64 targetHp = prey.Attributes().GetAttribute(AttributeType::HP);
    if (targetHp == 0) targetHp = attack;
    return targetHp / attack * Require(GetEffectParamByType(EffectParamParseType::CoolByTargetHp)).Fix(1);
}

}  // namespace zorva::battle
