/*
 * Arms and sets off an explosion, and spreads further ants over free cells. StartSkill begins the
 * cool-down and arms an ant that a skill made; StartBoom does nothing until isReadyFire is set,
 * then builds one harm record and applies it. The spreading skill does all its work inside
 * StartSkill.
 */
#include "battle/skills/plants/AntSkills.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/records/TDSkillEffectVo.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void FormicinaeSkill::OnPoolReset() {
    Trace(TraceId::FormicinaeSkill_OnPoolReset);
    isBigSkillCreate = isReadyFire = false;
    BaseSkill::OnPoolReset();
}

bool FormicinaeSkill::StartSkill(int targetGuid) {
    Trace(TraceId::FormicinaeSkill_StartSkill, targetGuid);
    if (!m_tdSkill) return true;
    ResetOriginCoolTime(false, nullptr);
    // An ant made by a skill is armed with no cool-down left. For another ant this call clears
    // isReadyFire and works out the cool time.
    isReadyFire = isBigSkillCreate;
    if (isBigSkillCreate) {
        m_nexAttackTime = Fix64::Zero;
    } else {
        CalCooTime();
    }
    SetState(-1);
    return false;
}

void FormicinaeSkill::SetState(int targetGuid) {
    Trace(TraceId::FormicinaeSkill_SetState, targetGuid);
    // Only a positive actionStartTime uses the base class's timeline; otherwise the cast is merely
    // marked as started.
    if (SkillLo().actionStartTime > 0) {
        BaseSkill::SetState(targetGuid);
    } else {
        MarkStarted(target);
    }
}

void FormicinaeSkill::Update(Fix64 deltaTime) {
    Trace(TraceId::FormicinaeSkill_Update, deltaTime);
    if (AdvanceTimeline(deltaTime)) DoHarm(effectVo, true);
}

void FormicinaeSkill::StartBoom(BaseEntity* targetEntity) {
    Trace(TraceId::FormicinaeSkill_StartBoom);
    if (!isReadyFire) return;
    // The attack is rolled before the harm record, whose creation rolls the buffs. Swapping the
    // two would change the order of the random draws.
    const Fix64 attack = RollAttackPower(m_normalSkillEffect);
    effectVo = TDSkillEffectVo::Take();
    effectVo->harms.push_back(DoHarmReport::CreateSkillHarmVo(this, m_normalSkillEffect, targetEntity, attack, false));
    DoHarm(effectVo, true);
}

void FormicinaeSkill::SetFastCool() {
    Trace(TraceId::FormicinaeSkill_SetFastCool);
    m_nexAttackTime = Fix64::Zero;
}

bool FormicinaeBigSkill::StartSkill(int targetGuid) {
    Trace(TraceId::FormicinaeBigSkill_StartSkill, targetGuid);
    if (!m_caster || !m_caster->m_tdHero || !m_caster->m_tDHeroAttribute) return true;
    m_useCount = Effect().skillCount;
    TDBattleData& battle = Battle();
    std::vector<FixVector2> cells = battle.Grids->GetCanPlantGridIndexes(static_cast<int>(m_caster->GridIndex.x));
    // Each drawn entry leaves the list, so it cannot be drawn again. With a skillCount of 3 and
    // two free cells, two ants appear and no third draw is made.
    for (int created = 0; created < m_useCount && !cells.empty(); ++created) {
        const auto drawn = cells.begin() + battle.Ramdoms->Next(static_cast<int>(cells.size()));
        battle.CreateFormicinaeEntity(m_caster->m_tdHero->id, *drawn, TeamType::Left, std::nullopt);
        cells.erase(drawn);
    }
    return false;
}

}  // namespace zorva::battle
