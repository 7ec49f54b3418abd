/*
 * Wraps one skill in a condition that is met at all times, so holding the skill back is left to
 * the skill itself. Parse must run first to look the skill up; until then, or if none is found,
 * the other calls do nothing.
 */
#include "battle/units/conditions/CondAlwaysTrue.h"

#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void CondAlwaysTrue::Parse(BaseEntity* entity, std::string_view str) {
    Trace(TraceId::CondAlwaysTrue_Parse);
    // Runs first because the lookup below needs m_skillId.
    BaseCondition::Parse(entity, str);
    _skill = BaseSkill::GetSkill(m_skillId, entity);
}

void CondAlwaysTrue::CutCoolTime(Fix64 deltaTime) {
    Trace(TraceId::CondAlwaysTrue_CutCoolTime, deltaTime);
    if (_skill) _skill->CheckCanRealseSkill(deltaTime);
}

void CondAlwaysTrue::Update(Fix64 deltaTime) {
    Trace(TraceId::CondAlwaysTrue_Update, deltaTime);
    if (_skill) RunSkill(_skill, deltaTime);
}

bool CondAlwaysTrue::ValidCond() {
    Trace(TraceId::CondAlwaysTrue_ValidCond);
    return true;
}

void CondAlwaysTrue::Stop() {
    Trace(TraceId::CondAlwaysTrue_Stop);
    if (_skill) _skill->StopButNotResetCD();
}

bool CondAlwaysTrue::IsRemove() {
    // Stays false after a cast, so one use does not retire the condition.
    Trace(TraceId::CondAlwaysTrue_IsRemove);
    return false;
}

bool CondAlwaysTrue::IsAttacking() const {
    return _skill && _skill->IsAttacking();
}

}  // namespace zorva::battle
