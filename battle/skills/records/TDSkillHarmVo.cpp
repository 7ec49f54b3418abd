/*
 * Hands out, copies and resets pooled harm records. The HarmValues part is assigned as a whole,
 * while buffIds lies outside it and needs its own line each time.
 */
#include "battle/skills/records/TDSkillHarmVo.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDPoolManager.h"

namespace zorva::battle {

TDSkillHarmVo* TDSkillHarmVo::Take() {
    return battle::Take<TDSkillHarmVo>(PoolKey::TDSKILLHARMVO);
}

TDSkillHarmVo* TDSkillHarmVo::Clone(const TDSkillHarmVo& source) {
    TDSkillHarmVo* copy = Take();
    static_cast<HarmValues&>(*copy) = source;
    copy->buffIds = source.buffIds;
    copy->parentGuid = -1;
    copy->bulletGuid = -1;
    copy->hitEffectID = 0;
    // The flag is taken from the effect row again; without a row it stays false, whatever the
    // source held.
    copy->isSkipLastInjuredCheck = false;
    copy->SetSkipLastInjuredCheck();
    return copy;
}

void TDSkillHarmVo::SetSkillEffectlo(const TDSkillEffect* effect) {
    skillEffectlo = effect;
    SetSkipLastInjuredCheck();
}

void TDSkillHarmVo::SetSkipLastInjuredCheck() {
    if (skillEffectlo) isSkipLastInjuredCheck = skillEffectlo->isSkipLastInjuredCheck;
}

void TDSkillHarmVo::OnPoolReset() {
    static_cast<HarmValues&>(*this) = {};
    buffIds.clear();
}

}  // namespace zorva::battle
