/*
 * Turns a cast into honey trips aimed at the caster itself and applies them one after another.
 * StartSkill rolls the number of trips and builds one harm record for each; StartDoHarm applies
 * the next record whenever one is due and reports HarmDone after the last. currentCount marks the
 * next record and timeUp the wait, and both start afresh with each cast. The cool-down is worked
 * out separately and depends on the neighbours.
 */
#include "battle/skills/plants/BeeSkillEntity.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/BaseEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void BeeSkillEntity::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::BeeSkillEntity_Init);
    BaseSkill::Init(skillLo, caster);
    CalCooTime();  // Before the parameters are read: the first cool-down ignores neighbours.
    if (const FieldList* bonus = FindEffectParam(m_effectParams, EffectParamParseType::NeighbourBonus)) {
        m_timeMinus = bonus->Fix(1);
        needCheckAttackInterval = true;
    }
    _intervalMulti = ConfiguredSpacing();
}

void BeeSkillEntity::OnPoolReset() {
    Trace(TraceId::BeeSkillEntity_OnPoolReset);
    BaseSkill::OnPoolReset();
    timeUp = m_timeMinus = _intervalMulti = Fix64::Zero;
    needCheckAttackInterval = false;
    CurIndex = 0;
}

void BeeSkillEntity::CalCooTime() {
    Trace(TraceId::BeeSkillEntity_CalCooTime);
    Fix64 interval = CasterAttribute(AttributeType::Attack_Interval);
    // With an interval of 2, three neighbours and a change of -0.1 each, the interval becomes 2 *
    // (1 - 0.3) = 1.4.
    if (needCheckAttackInterval && !Caster().IsDie) interval *= 1 + CountNeighbours() * m_timeMinus;
    // The old value is added, not overwritten, so whatever is left in it carries over.
    m_nexAttackTime = m_coolTime * interval + m_nexAttackTime;
}

int BeeSkillEntity::CountNeighbours() const {
    constexpr int mostNeighbours = 4;
    constexpr int ownSide = 1;
    BaseEntity& bee = Caster();
    SelectorInfo* around = AttackSelector::Select_All(&bee, 1, 1, mostNeighbours, ownSide, SkillLo().posTypes);
    around->Parse();
    // A neighbour must be alive and match in both SubType and m_tDHeroAttribute; the Guid test
    // leaves out the bee itself. The count is taken before Dispose, while the list is still in
    // use.
    const auto count = std::ranges::count_if(around->listEntity, [&](BaseEntity* unit) {
        return !unit->IsDie && unit->Guid != bee.Guid && unit->SubType() == bee.SubType() &&
               unit->m_tDHeroAttribute == bee.m_tDHeroAttribute;
    });
    around->Dispose();
    return static_cast<int>(count);
}

bool BeeSkillEntity::StartSkill(int targetGuid) {
    Trace(TraceId::BeeSkillEntity_StartSkill, targetGuid);
    // StartDoHarm gives up on a target of -1, so a cast without one takes the bee itself.
    if (targetGuid == -1) target = Caster().Guid;
    currentCount = 0;
    timeUp = Fix64::Zero;
    // This draw comes before the one in RollTrips, and the order has to stay. Honey text that is
    // not a number counts as 0.
    CurIndex = Battle().Ramdoms->Next(0, 2);
    const int honey = WrappingMultiply(TryParseInt32(Effect().skillValue).value_or(0), RollTrips());

    ReleaseDataRecord();
    m_skillDataVo = TDSkillDataVo::Take();
    effectVo = m_skillDataVo->harmVos.emplace_back(TDSkillEffectVo::Take());
    // The division drops the remainder: 25 honey over 2 trips gives 12 each. A lucky cast with 3
    // trips starts from 75 and gives 25 each. With no trips the loop body never runs, so nothing
    // is divided by zero.
    for (int trip = 0; trip < m_useCount; ++trip) effectVo->harms.push_back(CreateTrip(honey / m_useCount));
    SetState(target);
    return false;
}

int BeeSkillEntity::RollTrips() {
    const FieldList* extra = GetEffectParamByType(EffectParamParseType::UseCount);
    // Without the parameter nothing is drawn. The test for an empty count comes after the draw, so
    // such a row still uses up a random number.
    const bool isLucky = extra && Battle().Ramdoms->ToIntRandom(extra->Fix(1)) && !extra->Text(2).empty();
    m_useCount = isLucky ? extra->Int(2) : Effect().skillCount;
    return isLucky ? m_useCount : 1;
}

TDSkillHarmVo* BeeSkillEntity::CreateTrip(int honey) const {
    TDSkillHarmVo* trip = CreateHitOnCaster(Effect());
    trip->createHoney = honey;
    trip->heroId = At(Effect().derivates, 0);
    trip->high = Fix64MagicNumber::NUMBER_0P8;
    return trip;
}

void BeeSkillEntity::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::BeeSkillEntity_StartDoHarm, deltaTime);
    if (target == -1) return;
    const std::vector<TDSkillHarmVo*>& trips = Require(effectVo).harms;
    // A single trip skips the wait and is applied at once; an empty list still ends the harm
    // phase.
    if (m_useCount <= 1) {
        if (!trips.empty()) DoHarmReport::DoHarm(trips.front(), TdData);
        currentState = CastState::HarmDone;
        return;
    }
    if (!IsUseDue(timeUp, deltaTime)) return;
    if (currentCount < std::ssize(trips)) {
        DoHarmReport::DoHarm(trips[currentCount++], TdData, true, CurIndex++, Effect().skillCount);
    }
    if (currentCount < std::ssize(trips)) {
        // The next wait starts one spacing short of actionStartTime, not at zero as for the first
        // trip. With 500 and a spacing of 200 it starts at 300.
        timeUp = SkillLo().actionStartTime - _intervalMulti;
    } else {
        currentState = CastState::HarmDone;
    }
}

}  // namespace zorva::battle
