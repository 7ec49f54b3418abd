/*
 * Hands out pooled cast results; a reset forgets the listed effect records without disposing them.
 */
#include "battle/skills/records/TDSkillDataVo.h"

#include "battle/core/TDPoolManager.h"

namespace zorva::battle {

TDSkillDataVo* TDSkillDataVo::Take() {
    return battle::Take<TDSkillDataVo>(PoolKey::TDSKILLDATAVO);
}

void TDSkillDataVo::OnPoolReset() {
    fireFail = false;
    harmVos.clear();
}

}  // namespace zorva::battle
