/*
 * Fires one skill when the player touches the unit. Parse builds the skill; from then on
 * CutCoolTime passes it the elapsed time, and Update hands it to RunSkill, which consults
 * ValidCond.
 */
#include "battle/skills/conditions/ClickCondition.h"

#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void ClickCondition::Parse(BaseEntity* entity, std::string_view str) {
    Trace(TraceId::ClickCondition_Parse);
    BaseCondition::Parse(entity, str);
    // CreateSkill looks the row up by m_skillId, so the base class must have read the string
    // first.
    InitSkill();
}

void ClickCondition::InitSkill() {
    Trace(TraceId::ClickCondition_InitSkill);
    m_skill = CreateSkill();
}

void ClickCondition::CutCoolTime(Fix64 deltaTime) {
    Trace(TraceId::ClickCondition_CutCoolTime, deltaTime);
    // The skill is null when its row does not exist.
    if (m_skill) m_skill->CheckCanRealseSkill(deltaTime);
}

void ClickCondition::Update(Fix64 deltaTime) {
    Trace(TraceId::ClickCondition_Update, deltaTime);
    RunSkill(m_skill, deltaTime);
}

bool ClickCondition::ValidCond() {
    Trace(TraceId::ClickCondition_ValidCond);
    return Require(m_entity).m_isTouch;
}

bool ClickCondition::IsRemove() {
    Trace(TraceId::ClickCondition_IsRemove);
    return false;
}

bool ClickCondition::IsAttacking() const {
    return m_skill && m_skill->IsAttacking();
}

}  // namespace zorva::battle
