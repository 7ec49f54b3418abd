/*
 * Strikes at once when the cast has one use; with several uses, each due step applies one harm
 * record, and timeUp and currentDoHarmCount keep the progress between calls.
 */
#include "battle/skills/plants/LurkerBigSkillEntity_B.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/Trace.h"
#include "battle/skills/records/TDSkillDataVo.h"

namespace zorva::battle {

void LurkerBigSkillEntity_B::OnPoolReset() {
    Trace(TraceId::LurkerBigSkillEntity_B_OnPoolReset);
    timeUp = Fix64::Zero;
    BaseSkill::OnPoolReset();
}

void LurkerBigSkillEntity_B::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::LurkerBigSkillEntity_B_StartDoHarm, deltaTime);
    const std::vector<TDSkillEffectVo*>& repetitions = Require(m_skillDataVo).harmVos;
    if (m_useCount <= 1) {
        DoHarm(At(repetitions, currentDoHarmCount), true);
        currentState = CastState::HarmDone;
        return;
    }
    if (!IsUseDue(timeUp, deltaTime)) return;
    if (currentDoHarmCount < std::ssize(repetitions)) {
        DoHarm(repetitions[currentDoHarmCount], currentDoHarmCount == 0);
        ++currentDoHarmCount;
    }
    // Subtracting keeps the overshoot: with timeUp at 320 and a start time of 300, 20 stays for
    // the next use.
    timeUp -= Fix64(SkillLo().actionStartTime);
    if (currentDoHarmCount >= m_useCount) currentState = CastState::HarmDone;
}

}  // namespace zorva::battle
