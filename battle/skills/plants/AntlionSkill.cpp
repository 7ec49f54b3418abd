/*
 * Sets the cool-down after a cast from the target's hit points and the caster's attack if both
 * live, and from cdms otherwise.
 */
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

// Zero attack counts as 1 and zero hit points count as the attack, so the ratio is then 1. With
// 200 hit points, attack 50 and a factor of 3 the result is 12.
Fix64 AntlionSkill::DigestionTime(const BaseEntity& prey) {
    Fix64 attack = CasterAttribute(AttributeType::Attack);
    if (attack == 0) attack = Fix64::One;
    TargetHp = prey.Attributes().GetAttribute(AttributeType::HP);
    if (TargetHp == 0) TargetHp = attack;
    return TargetHp / attack * Require(GetEffectParamByType(EffectParamParseType::CoolByTargetHp)).Fix(1);
}

}  // namespace zorva::battle
