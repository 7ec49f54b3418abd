/*
 * Hands out pooled effect records; a reset disposes the harm records still listed, then empties
 * the list so none is disposed twice.
 */
#include "battle/skills/records/TDSkillEffectVo.h"

#include "battle/core/TDPoolManager.h"
#include "battle/skills/records/TDSkillHarmVo.h"

namespace zorva::battle {

TDSkillEffectVo* TDSkillEffectVo::Take() {
    return battle::Take<TDSkillEffectVo>(PoolKey::TDSKILLEFFECTVO);
}

void TDSkillEffectVo::OnPoolReset() {
    fireFail = false;
    for (TDSkillHarmVo* harm : harms) harm->Dispose();
    harms.clear();
    BaseObject::OnPoolReset();
}

}  // namespace zorva::battle
