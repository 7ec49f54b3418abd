#include "battle/skills/actions/ActionDoHarm.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

namespace {

void SelectAttackTargets(BaseSkill& skill, std::vector<int>& targets) {
    targets.clear();
    SelectorInfo* selection = AttackSelector::Selector(skill.m_caster, skill.SkillLo().targetParamAttack, &skill);
    selection->Parse();
    for (const BaseEntity* unit : selection->listEntity) {
        if (IsAlive(unit)) targets.push_back(unit->Guid);
    }
    selection->Dispose();
}

}  // namespace

void ActionDoHarm::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionDoHarm_Init);
    _isDamageImmediately = param.size() > 1 && param.Bool(1);
}

void ActionDoHarm::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/, SkillAction* skill) {
    Trace(TraceId::ActionDoHarm_Exe);
    SkillAction& source = Require(skill);
    if (!source.SkillLo().targetParamAttack.empty()) SelectAttackTargets(source, listTarget);

    if (!_isDamageImmediately) {
        // A bullet's hit list may run after its skill has passed to a new unit that has not cast yet.
        if (!source.m_skillDataVo) return;
        DoHarmReport::CreateSkillDataVo(listTarget, skill, source.m_normalSkillEffect, source.m_skillDataVo, 1);
        source.m_skillDataVo->fireFail = false;
        return;
    }
    for (auto i = std::ssize(listTarget) - 1; i >= 0; --i) {
        BaseEntity* unit = source.Battle().GetEntity(At(listTarget, i));
        if (!unit) continue;
        EasyDamage(source.CasterAttribute(AttributeType::Attack), source.CasterAttribute(AttributeType::HarmAddPct),
                   skill, unit);
    }
}

void ActionDoHarm::EasyDamage(Fix64 attack, Fix64 harmPct, BaseSkill* skill, BaseEntity* target) {
    Trace(TraceId::ActionDoHarm_EasyDamage, attack, harmPct);
    BaseSkill& source = Require(skill);
    const int grade = Require(Require(target).m_tdHero).level;
    const TDSkillEffect* effect = source.CalculateSkillEffect(grade, source.m_normalSkillEffect, nullptr);
    const Fix64 rate = CalcAtkRate(skill);
    const Fix64 power = DoHarmReport::CalAttackPower(attack, harmPct, effect, source.TdData) * rate;
    TDSkillHarmVo* hit = DoHarmReport::CreateSkillHarmVo(skill, effect, target, power, false);
    DoHarmReport::DoHarm(hit, source.TdData);
    hit->Dispose();
}

Fix64 ActionDoHarm::CalcAtkRate(const BaseSkill* skill) {
    Trace(TraceId::ActionDoHarm_CalcAtkRate);
    const FieldList* rate = skill ? skill->GetEffectParamByType(EffectParamParseType::AttackRate) : nullptr;
    return rate ? rate->Fix(1) : Fix64::One;
}

void ActionDoHarm::OnPoolReset() {
    Trace(TraceId::ActionDoHarm_OnPoolReset);
    _isDamageImmediately = false;
    ActionBase::OnPoolReset();
}

}  // namespace zorva::battle
