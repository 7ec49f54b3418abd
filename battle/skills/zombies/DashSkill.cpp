/*
 * Checks for targets before a bullet cast and tells the caster to dash when the cast may go ahead.
 * The selector is made in Init, parsed at each use and released on disposal, so Init has to come
 * before UseSkill.
 */
#include "battle/skills/zombies/DashSkill.h"

#include "battle/core/Trace.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void DashSkill::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::DashSkill_Init);
    BaseSkill::Init(skillLo, caster);
    _selector = AttackSelector::Selector(caster, TargetParam, this);
}

void DashSkill::OnPoolDispose() {
    Trace(TraceId::DashSkill_OnPoolDispose);
    BaseSkill::OnPoolDispose();
    DisposeAndClear(_selector);
}

TDSkillDataVo* DashSkill::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::DashSkill_UseSkill);
    if (!effectLos || !m_caster) return nullptr;
    m_skillDataVo = TDSkillDataVo::Take();
    Require(_selector).Parse();
    // Fails only when all three hold: no target was given, the selector found none and the skill
    // is not idling. The record is still returned, marked as failed, and the timer, the shot count
    // and the caster stay untouched.
    m_skillDataVo->fireFail = target == -1 && _selector->listEntity.empty() && !IsIdling();
    if (!m_skillDataVo->fireFail) {
        timeUp = Fix64::Zero;
        CalculateFirCount();
        m_caster->SendMessage(ComEventID::OnDash);
    }
    return m_skillDataVo;
}

}  // namespace zorva::battle
