/*
 * Draws a skill by weight in Update, runs it, and holds off the next draw while it attacks or
 * cools down. CutCoolTime advances the cooldown and lets the skill go when it ends.
 */
#include "battle/units/conditions/CondRandomWithWeight.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void CondRandomWithWeight::Parse(BaseEntity* entity, std::string_view str) {
    Trace(TraceId::CondRandomWithWeight_Parse);
    // The base Parse is not called, so the entity that Draw needs is stored here.
    m_entity = entity;
    const FieldList& fields = TDBattleData::ParseWithCache(str, '_');
    for (int i = 1; i < fields.size(); i += 2) {
        totalWeight = WrappingAdd(totalWeight, fields.Int(i));
        const int id = fields.Int(i + 1);
        // Stores running totals: "3_30_101_70_0" gives 30 for skill 101 and 100 for the blank.
        _list.push_back({id != 0 ? BaseSkill::GetSkill(id, entity) : nullptr, totalWeight});
    }
}

void CondRandomWithWeight::CutCoolTime(Fix64 deltaTime) {
    Trace(TraceId::CondRandomWithWeight_CutCoolTime, deltaTime);
    if (!chosen) return;
    chosen->CheckCanRealseSkill(deltaTime);
    if (chosen->IsCD) return;
    _isRunningSkill = false;
    // The member is already null while Stop runs.
    std::exchange(chosen, nullptr)->Stop();
}

void CondRandomWithWeight::Update(Fix64 deltaTime) {
    Trace(TraceId::CondRandomWithWeight_Update, deltaTime);
    _isValid = false;
    if (!_isRunningSkill) Draw();
    _isRunningSkill = false;
    // A blank was drawn; the next update draws again.
    if (!chosen) return;
    BaseSkill& skill = *chosen;
    // Read before the run, which may itself start the cooldown.
    _isValid = !skill.IsCD;
    RunSkill(&skill, deltaTime);
    // Without a cooldown, the next CutCoolTime could release the skill at once.
    if (!skill.IsCD) skill.EnterCD();
    _isRunningSkill = skill.IsAttacking() || skill.IsCD;
}

void CondRandomWithWeight::Draw() {
    const int draw = static_cast<int>(m_entity->Battle().Ramdoms->Random(Fix64::Zero, Fix64(totalWeight)));
    // The first total above the draw wins: with totals 30 and 100, 29 takes the first entry and 30
    // the second. An entry of weight 0 is never picked.
    const auto entry = std::ranges::find_if(_list, [=](const WeightInfo& info) { return info.weight > draw; });
    if (entry != _list.end()) chosen = entry->skill;
}

bool CondRandomWithWeight::ValidCond() {
    Trace(TraceId::CondRandomWithWeight_ValidCond);
    return _isValid;
}

bool CondRandomWithWeight::IsRemove() {
    Trace(TraceId::CondRandomWithWeight_IsRemove);
    return false;
}

}  // namespace zorva::battle
