/*
 * Two lobbing casts that turn targets into harm records and fire them on a timeline. The first
 * filters a selected target list, picks one victim and fills one effect record with m_useCount
 * shots. The second walks all entities of the battle, aims one shot at each zombie that qualifies,
 * and runs its own timeline in Update. Both keep the record in effectVo as well as in the returned
 * data, so what UseSkill aims is what the later firing step finds.
 */
#include "battle/skills/plants/WeevilSkills.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/injury/BaseInjuredState.h"

namespace zorva::battle {

namespace {

bool IsZombie(const BaseEntity* unit) {
    return unit && unit->EnitityType == EntityType::Zombie;
}

bool IsDoomedZombie(const BaseEntity* unit) {
    return IsZombie(unit) && unit->m_injuredState && unit->m_injuredState->IsLastInjure();
}

}  // namespace

TDSkillDataVo* WeevilSkillEntity::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::WeevilSkillEntity_UseSkill);
    if (!effectLos || !m_caster) return nullptr;
    TDSkillDataVo* data = TDSkillDataVo::Take();
    std::erase_if(SelectTarget(), [this](int guid) { return IsDoomedZombie(Battle().GetEntity(guid)); });
    data->fireFail = targetlist.empty();
    // Leaving here keeps effectVo, m_effectParams and timeUp as they were, and guarantees
    // ChooseTarget a non-empty list.
    if (data->fireFail) return data;

    effectVo = TDSkillEffectVo::Take();
    const TDSkillEffect& effect = Require(CalculateSkillEffect(0, m_normalSkillEffect, nullptr));
    // A replacement's parameters stay for all later casts.
    if (!effect.effectparam.empty()) m_effectParams = Battle().Parse(effect.id, effect.effectparam);
    // Rolled once, so all shots of this cast carry the same attack.
    const Fix64 attack = RollAttackPower(&effect);
    BaseEntity* victim = ChooseTarget();
    effectVo->fireFail = !victim;
    if (victim) {
        for (int use = 0; use < m_useCount; ++use) effectVo->harms.push_back(CreateShot(&effect, victim, attack));
        data->harmVos.push_back(effectVo);
    }
    timeUp = Fix64::Zero;
    return data;
}

BaseEntity* WeevilSkillEntity::ChooseTarget() const {
    for (const int guid : targetlist) {
        BaseEntity* unit = Battle().GetEntity(guid);
        if (IsZombie(unit) && unit->SubType() != EntitySubType::Obstacles) return unit;
    }
    // Only obstacles or non-zombies are left: with guids 7 and 9 this gives 9, or 7 if 9 no longer
    // resolves.
    BaseEntity* last = Battle().GetEntity(targetlist.back());
    return last ? last : Battle().GetEntity(targetlist.front());
}

void WeevilSkillEntity::SetState(int targetGuid) {
    Trace(TraceId::WeevilSkillEntity_SetState, targetGuid);
    StartSpacedTimeline(targetGuid, m_useCount);
}

TDSkillDataVo* WeevilBigSkillEntity_B::UseSkill(const TDSkillEffect* effectLos) {
    Trace(TraceId::WeevilBigSkillEntity_B_UseSkill);
    if (!effectLos || !m_caster) return nullptr;
    TDSkillDataVo* data = TDSkillDataVo::Take();
    if (Battle().Entities.empty()) return data;
    m_useCount = 1;
    const Fix64 attack = RollUntracedAttackPower(effectLos);
    effectVo = data->harmVos.emplace_back(TDSkillEffectVo::Take());
    AimAtZombies(effectLos, attack);
    return data;
}

void WeevilBigSkillEntity_B::AimAtZombies(const TDSkillEffect* effectLos, Fix64 attack) {
    for (BaseEntity* unit : Battle().Entities) {
        if (!IsZombie(unit) || !unit->CanHit() || IsDoomedZombie(unit)) continue;
        // Tested before a shot is created, so a targetNum of 3 stops at the fourth qualifying
        // zombie.
        if (std::ssize(effectVo->harms) >= SkillLo().targetNum) return;
        TDSkillHarmVo* shot = effectVo->harms.emplace_back(CreateShot(effectLos, unit, attack));
        // Converting to Fix64 before dividing keeps the fraction: a draw of 25 raises the arc by
        // 0.25.
        shot->high += Fix64(Battle().Ramdoms->Next(10, 50)) / 100;
    }
}

void WeevilBigSkillEntity_B::Update(Fix64 deltaTime) {
    Trace(TraceId::WeevilBigSkillEntity_B_Update, deltaTime);
    if (!m_isStart) return;
    currentTime += deltaTime;
    // One branch runs per update. If a single step passes both stateTime_2 and stateTime_3, this
    // update fires and the next one ends the cast.
    if (currentTime >= stateTime_1 && currentTime < stateTime_2) {
        currentState = CastState::FirstPointPassed;
    } else if (currentTime >= stateTime_2 && currentState < CastState::HarmDone) {
        FireAll();
        if (effectVo) effectVo->harms.clear();  // The records are dropped, not returned.
        currentState = CastState::HarmDone;
    } else if (currentTime >= stateTime_3 && currentState <= CastState::HarmDone) {
        MarkEnded();
        m_nexAttackTime = Fix64::Zero;
        CalCooTime();
    }
}

}  // namespace zorva::battle
