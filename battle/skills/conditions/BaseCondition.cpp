/*
 * Ties a skill to a condition read from a configuration text. Parse stores the skill id that
 * CreateSkill later needs, and RunSkill, called with the frame time, either advances a running
 * cast or tries to start one.
 */
#include "battle/skills/conditions/BaseCondition.h"

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void BaseCondition::Parse(BaseEntity* entity, std::string_view str) {
    m_skillId = ParseHead(entity, str).Int(2);
}

// Fields 3, 1 and 205 give type 3, looping, and in Parse skill 205.
const FieldList& BaseCondition::ParseHead(BaseEntity* entity, std::string_view str) {
    const FieldList& fields = TDBattleData::ParseWithCache(str, ConstValue::SplitterUnderscore);
    m_entity = entity;
    m_conditionType = fields.Int(0);
    m_isLoop = fields.Int(1) == 1;
    return fields;
}

void BaseCondition::RunSkill(BaseSkill* skill, Fix64 deltaTime) {
    if (!skill) return;
    // A running cast advances even while its owner may not attack or move.
    if (skill->IsAttacking()) return skill->Update(deltaTime);
    BaseEntity& owner = Require(m_entity);
    if (!owner.CheckCanAttackOrMove) return;

    m_isReady = !skill->IsCD;
    // StartSkill comes last because it really begins the cast; true means that it did not start.
    if (skill->IsCD || !ValidCond() || skill->StartSkill(-1)) return;
    skill->CalCooTime();
    owner.SetIsAttack(true);
    // Must follow StartSkill, which sets the use count.
    owner.ChangeSkiAnimation(skill, skill->m_useCount);
    UseSkill();
    if (!skill->IsCD) skill->CalCooTime();
}

BaseSkill* BaseCondition::CreateSkill() const {
    const auto* row = Tables().getBaseDataLONoLog<TDSkill>(m_skillId);
    if (!row) {
        TDBattleLog::Error("No Skill Id:{}", m_skillId);
        return nullptr;
    }
    BaseSkill* skill = BaseSkill::Take(*row);
    skill->Init(row, m_entity);
    return skill;
}

}  // namespace zorva::battle
