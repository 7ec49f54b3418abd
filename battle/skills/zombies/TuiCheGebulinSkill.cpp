/*
 * Decides per cast between flying bullets and a direct strike. CalculateSkillEffect notes whether
 * the chosen row differs from the normal one, and StartDoHarm acts on that note, so the effect
 * must be calculated first.
 */
#include "battle/skills/zombies/TuiCheGebulinSkill.h"

#include "battle/core/Trace.h"

namespace zorva::battle {

void TuiCheGebulinSkill::OnPoolReset() {
    Trace(TraceId::TuiCheGebulinSkill_OnPoolReset);
    BulletSkillEntity::OnPoolReset();
    checkSkillEffect = false;
}

const TDSkillEffect* TuiCheGebulinSkill::CalculateSkillEffect(int targetGrade, const TDSkillEffect* origEffectLo,
                                                              BaseEntity* targetEntity) {
    Trace(TraceId::TuiCheGebulinSkill_CalculateSkillEffect, targetGrade);
    const TDSkillEffect* effect = BaseSkill::CalculateSkillEffect(targetGrade, origEffectLo, targetEntity);
    // Compares addresses, not contents: another row with equal values still counts as replaced.
    checkSkillEffect = effect != m_normalSkillEffect;
    return effect;
}

void TuiCheGebulinSkill::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::TuiCheGebulinSkill_StartDoHarm, deltaTime);
    if (effectVo && !checkSkillEffect) return BulletSkillEntity::StartDoHarm(deltaTime);
    if (effectVo) DoHarm(effectVo, true);
    // Also reached without an effect record, so the cast ends without harm. On the bullet path the
    // base class decides when the phase ends.
    currentState = CastState::HarmDone;
}

}  // namespace zorva::battle
