// How a unit makes, runs and gives back its skills.
#include "base/Numbers.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/conditions/BaseCondition.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/conditions/ConditionFactory.h"

namespace zorva::battle {

namespace {

// An empty column and a plain "0" both mean that the row names no skill.
bool NamesSkills(const std::string& column) {
    return !column.empty() && column != "0";
}

}  // namespace

// Takes a skill from its pool and binds it to its row and this unit. An id without a row returns
// false and leaves `skill` as it was, so callers pass in a null pointer. A skill made here is held
// until something calls `Dispose` on it.
bool BaseEntity::MakeSkill(int skillId, BaseSkill*& skill) {
    const TDSkill* row = Tables().getBaseDataLONoLog<TDSkill>(skillId);
    if (!row) return false;
    skill = BaseSkill::Take(*row);
    skill->Init(row, this);
    return true;
}

// Needs the hero row to be set. The order of the steps is part of the battle's course, because the
// create skills ask the shared random source and the steps write trace points, which enter the
// checksum.
void BaseEntity::InitSkill() {
    Trace(TraceId::BaseEntity_InitSkill);
    InitNormalSkills();
    if (const std::string& id = Require(m_tdHero).deadskill; NamesSkills(id)) MakeSkill(ParseInt32(id), m_deadSkill);
    InitCreateSkills();
    InitConditionSkill();
}

// Clears the list without disposing what it held, so skills from an earlier call must first go
// through `DisposeSkills`.
void BaseEntity::InitNormalSkills() {
    m_normalSkills.clear();
    if (Require(m_tdHero).normalskill.empty()) return;
    const FieldList& ids = TDBattleData::ParseWithCache(m_tdHero->normalskill, '|');
    for (int i = 0; i < ids.size(); ++i) {
        // The slot is added first so that `MakeSkill` can fill it in place. An id without a row
        // takes its slot away again, so no null stays in the list.
        if (!MakeSkill(ids.Int(i), m_normalSkills.emplace_back())) m_normalSkills.pop_back();
    }
}

// Reads "id_chance" items. For "12_30|15_100" it makes skill 12 and rolls with 30, then makes
// skill 15 and rolls with 100; only the winners are queued for `RunCreateSkills`. The row is used
// unchecked here because `InitSkill` has already required it.
void BaseEntity::InitCreateSkills() {
    if (!NamesSkills(m_tdHero->createskill)) return;
    // This reference stays in use while the nested parse below calls the same cache, so the cache
    // must not move its entries when it grows.
    const FieldList& items = TDBattleData::ParseWithCache(m_tdHero->createskill, '|');
    for (int i = 0; i < items.size(); ++i) {
        if (items.Text(i).empty()) continue;
        const FieldList& idAndChance = TDBattleData::ParseWithCache(items.Text(i), '_');
        BaseSkill* skill = nullptr;
        // An unknown id skips the roll as well, so adding or removing a skill row changes how many
        // rolls the battle makes.
        if (!MakeSkill(idAndChance.Int(0), skill)) continue;
        // A skill that fails its chance stays out of the pool: giving it back would change the checksum.
        if (Battle().Ramdoms->ToIntRandom(idAndChance.Fix(1))) m_createSkills.push_back(skill);
    }
}

void BaseEntity::InitConditionSkill() {
    Trace(TraceId::BaseEntity_InitConditionSkill);
    const std::string& text = Require(m_tdHero).conditionSkill;
    if (!text.empty()) ConditionFactory::ParseConditionSkill(text, *this, m_conditionList);
}

// Gives back the normal, death and create skills and forgets the rest. `_currentCondSkill` has to
// be dropped together with the list, or the next `CheckCondition` would go on with a trigger of
// the old set.
void BaseEntity::DisposeSkills() {
    for (BaseSkill* skill : m_normalSkills) skill->Dispose();
    m_normalSkills.clear();
    DisposeAndClear(m_deadSkill);
    for (BaseSkill* skill : m_createSkills) skill->Dispose();
    m_createSkills.clear();
    m_tmpSkill = nullptr;
    // The triggers' skills never go back to their pools.
    m_conditionList.clear();
    _currentCondSkill = nullptr;
}

// Only the trace point happens here. It still counts, as trace points enter the battle's checksum.
void BaseEntity::UpdateSkillCoolTime(Fix64 deltaTime) {
    Trace(TraceId::BaseEntity_UpdateSkillCoolTime, deltaTime);
}

void BaseEntity::DoNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::BaseEntity_DoNormalSkill, deltaTime);
}

void BaseEntity::StopNormalSkill(bool) {
    Trace(TraceId::BaseEntity_StopNormalSkill);
}

// Runs each queued skill once, in order, and gives it back whether or not it started. The skill
// leaves the list before it starts, so the list can change meanwhile, and skills queued during the
// loop are run too.
void BaseEntity::RunCreateSkills() {
    while (!m_createSkills.empty()) {
        BaseSkill* skill = m_createSkills.front();
        m_createSkills.erase(m_createSkills.begin());
        // `StartSkill` returns true on failure, here and in `StepDeathSkill`.
        const bool failed = skill->StartSkill(-1);
        if (!failed) skill->CreateSkillDoHarm();
        skill->Dispose();
    }
}

// Moves the death skill on by one step per call. The first call only starts it and ignores
// `deltaTime`; later calls update it and answer Running until it stops attacking, then Ended.
// Without a death skill the shown effect id is cleared.
BaseEntity::DeathSkillStep BaseEntity::StepDeathSkill(Fix64 deltaTime) {
    if (!m_deadSkill) {
        m_skillEffectId.clear();
        return DeathSkillStep::Absent;
    }
    if (!m_deadSkill->m_isStart) {
        const bool failed = m_deadSkill->StartSkill(-1);
        return failed ? DeathSkillStep::FailedToStart : DeathSkillStep::Started;
    }
    if (m_deadSkill->IsAttacking()) m_deadSkill->Update(deltaTime);
    // Asked again because the update may just have finished the attack, which then counts as Ended
    // in the same call.
    return m_deadSkill->IsAttacking() ? DeathSkillStep::Running : DeathSkillStep::Ended;
}

// The index is signed, so an empty list starts at -1 and the loop does not run.
void BaseEntity::CoolConditionSkills(Fix64 deltaTime) {
    for (auto i = std::ssize(m_conditionList) - 1; i >= 0; --i) At(m_conditionList, i)->CutCoolTime(deltaTime);
}

bool BaseEntity::DoConditionSkill(Fix64 deltaTime) {
    Trace(TraceId::BaseEntity_DoConditionSkill, deltaTime);
    return CheckCondition(deltaTime);
}

// Returns true while a trigger is attacking. A trigger in progress is polled alone; on the call
// where it ends the result is false, and the others get their turn on the next call. Otherwise the
// first one found attacking becomes the current one and ends the scan, so those before it in the
// list are not updated this time.
bool BaseEntity::CheckCondition(Fix64 deltaTime) {
    Trace(TraceId::BaseEntity_CheckCondition, deltaTime);
    m_isReady = false;
    if (_currentCondSkill) {
        if (_checkSingleCond(*_currentCondSkill, deltaTime, -1)) return true;
        _currentCondSkill = nullptr;
        return false;
    }
    // Goes from the back because `_checkSingleCond` may erase the entry at `i`. If entry 1 of
    // three goes, entry 0 keeps its index. It also means that later entries win over earlier ones.
    for (int i = static_cast<int>(m_conditionList.size()) - 1; i >= 0; --i) {
        BaseCondition* condition = At(m_conditionList, i);
        if (_checkSingleCond(*condition, deltaTime, i)) {
            _currentCondSkill = condition;
            return true;
        }
    }
    return false;
}

/// `index` is -1 for the trigger in progress, which is never removed here.
bool BaseEntity::_checkSingleCond(BaseCondition& condition, Fix64 deltaTime, int index) {
    Trace(TraceId::BaseEntity_CheckSingleCond, deltaTime, index);
    if (m_conditionList.empty()) return false;
    condition.Update(deltaTime);
    // Asked after the update, which may be what marks the trigger for removal. A trigger that
    // stays is reset on each poll.
    if (!condition.IsRemove()) {
        condition.Reset();
    } else if (index != -1) {
        m_conditionList.erase(m_conditionList.begin() + CheckIndex(index, m_conditionList.size()));
    }
    // The list holds pointers, so the trigger can still be read after its entry is erased, and a
    // removed one can still become the current trigger.
    if (condition.IsReady()) m_isReady = true;
    return condition.IsAttacking();
}

void BaseEntity::ClearCurrentCondSkill() {
    Trace(TraceId::BaseEntity_ClearCurrentCondSkill);
    if (_currentCondSkill) _currentCondSkill->Stop();
    _currentCondSkill = nullptr;
}

// Looks up the hit-head offset for `type` and falls back to the entry "0". For type 3 it tries
// "3", then "0", then gives zero. The keys are the texts that `ParseModelAttributes` cut from the
// row.
FixVector2 BaseEntity::GetValue(int type) const {
    Trace(TraceId::BaseEntity_GetValue, type);
    if (!m_tDHeroAttribute) return {};
    const HitHeadPositions& positions = m_tDHeroAttribute->HitHeadPositionDict;
    auto found = positions.find(std::to_string(type));
    if (found == positions.end()) found = positions.find("0");
    return found == positions.end() ? FixVector2::Zero : found->second;
}

}  // namespace zorva::battle
