/*
 * Fires a skill once the unit's hit points drop below a limit, then retires. UseSkill notes that a
 * cast has begun, and Update marks the condition finished when that cast ends, after which it does
 * nothing more.
 */
#include "battle/skills/conditions/HpPctCondition.h"

#include "battle/core/FieldList.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void HpPctCondition::Parse(BaseEntity* entity, std::string_view str) {
    Trace(TraceId::HpPctCondition_Parse);
    const FieldList& fields = ParseHead(entity, str);
    m_limit = fields.Fix(2);
    m_skillId = fields.Int(3);
    InitSkill();
    m_finished = false;
}

void HpPctCondition::InitSkill() {
    Trace(TraceId::HpPctCondition_InitSkill);
    m_skill = CreateSkill();
}

void HpPctCondition::CutCoolTime(Fix64 deltaTime) {
    Trace(TraceId::HpPctCondition_CutCoolTime, deltaTime);
    if (m_skill) m_skill->CheckCanRealseSkill(deltaTime);
}

void HpPctCondition::Update(Fix64 deltaTime) {
    Trace(TraceId::HpPctCondition_Update, deltaTime);
    if (m_finished) return;
    RunSkill(m_skill, deltaTime);
    // m_isEnd counts only after a cast has started. RunSkill never fires a null skill, so m_used
    // also implies that m_skill exists.
    if (m_used && m_skill->m_isEnd) {
        m_finished = true;
        m_entity->SetIsAttack(false);
    }
}

bool HpPctCondition::ValidCond() {
    Trace(TraceId::HpPctCondition_ValidCond);
    // The comparison is strict: with a limit of 0.3, a share of exactly 0.3 does not fire.
    return Require(m_entity).HpPct() < m_limit;
}

void HpPctCondition::UseSkill() {
    Trace(TraceId::HpPctCondition_UseSkill);
    m_used = true;
}

bool HpPctCondition::IsRemove() {
    Trace(TraceId::HpPctCondition_IsRemove);
    return !m_isLoop && m_finished;
}

bool HpPctCondition::IsAttacking() const {
    return m_skill && m_skill->IsAttacking();
}

}  // namespace zorva::battle
