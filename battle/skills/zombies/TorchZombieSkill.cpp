/*
 * Strikes a target that was given from outside. UseSkill either takes the usual path through
 * target selection and record creation, or, for the sub types listed in the effect parameters,
 * builds a record by hand with at most one blow in it.
 */
#include "battle/skills/zombies/TorchZombieSkill.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace {

constexpr int TorchHitEffect = 50122;

}  // namespace

void TorchZombieSkill::OnPoolReset() {
    Trace(TraceId::TorchZombieSkill_OnPoolReset);
    BaseSkill::OnPoolReset();
}

TDSkillDataVo* TorchZombieSkill::UseSkill(const TDSkillEffect* effectLo) {
    Trace(TraceId::TorchZombieSkill_UseSkill);
    // Without a given target the cast is refused, even on the path that selects targets.
    if (!effectLo || !m_caster || target == -1) return nullptr;
    if (!StrikesPlainBlow()) {
        SelectTarget();
        return CreateRecords(effectLo);
    }
    TDSkillDataVo* data = TDSkillDataVo::Take();
    TDSkillEffectVo* repetition = data->harmVos.emplace_back(TDSkillEffectVo::Take());
    // A target that is gone or dead leaves the repetition empty; the record itself is still
    // returned.
    if (BaseEntity* unit = Battle().GetEntity(target); IsAlive(unit)) repetition->harms.push_back(CreateBlow(unit));
    return data;
}

bool TorchZombieSkill::StrikesPlainBlow() const {
    const FieldList* subTypes = FindEffectParam(m_effectParams, EffectParamParseType::PlainBlow);
    // The values start at index 1, as with the rate in CreateBlow. A missing parameter ends the
    // loop at once, so the caster takes the usual path.
    for (int i = 1; subTypes && i < subTypes->size(); ++i) {
        if (subTypes->Int(i) == m_caster->SubType()) return true;
    }
    return false;
}

TDSkillHarmVo* TorchZombieSkill::CreateBlow(BaseEntity* unit) {
    const FieldList* rate = FindEffectParam(m_effectParams, EffectParamParseType::AttackRate);
    // A rate of 1.5 turns 100 attack into 150; without the parameter the attack is used unchanged.
    const Fix64 attack = CasterAttribute(AttributeType::Attack) * (rate ? rate->Fix(1) : Fix64::One);
    const std::vector<int> noBuffs;
    TDSkillHarmVo* blow = DoHarmReport::CreateSkillHarmVo(this, m_normalSkillEffect, unit, attack, false, &noBuffs);
    // Other casters, and a torch zombie that has died, keep the hit effect set when the blow was
    // created.
    if (!m_caster->IsDie && m_caster->SubType() == EntitySubType::TorchZombie) blow->hitEffectID = TorchHitEffect;
    // Has to follow the creation of the blow, as it overwrites a field of the finished record.
    blow->harmPct = Fix64::Zero;
    return blow;
}

}  // namespace zorva::battle
