/*
 * Decides at the start of a death cast whether the unit comes back. Init works out whether the
 * unit qualifies and with what chance; StartSkill draws, then runs an ordinary cast.
 */
#include "battle/skills/plants/TreehopperDieSkill.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void TreehopperDieSkill::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::TreehopperDieSkill_Init);
    BaseSkill::Init(skillLo, caster);
    const FieldList& revive = Require(FindEffectParam(m_effectParams, EffectParamParseType::Revive));
    // The first field is the highest colour that qualifies: with 3, a unit of colour 3 may revive
    // and one of colour 4 may not.
    needCheckRelive = revive.Int(1) >= Require(Caster().m_tDHeroAttribute).color;
    if (needCheckRelive) reliveChance = revive.Fix(2);
}

void TreehopperDieSkill::OnPoolReset() {
    Trace(TraceId::TreehopperDieSkill_OnPoolReset);
    needCheckRelive = hasRelive = doRelive = false;
    reliveChance = Fix64::Zero;
    BaseSkill::OnPoolReset();
}

bool TreehopperDieSkill::StartSkill(int targetGuid) {
    Trace(TraceId::TreehopperDieSkill_StartSkill, targetGuid);
    // hasRelive stays set until the pool reset, so no second draw follows a success, even after
    // doRelive is cleared.
    if (needCheckRelive && !hasRelive && Battle().Ramdoms->ToIntRandom(reliveChance)) hasRelive = doRelive = true;
    if (targetGuid != -1) target = targetGuid;
    currentCount = 0;
    RollUseCount();
    DisposeSkillData();
    Require(Selector).Parse();
    m_skillDataVo = UseSkill(m_normalSkillEffect);
    // Once a revival has been won, a cast without usable records still starts its timeline.
    if ((!m_skillDataVo || m_skillDataVo->fireFail) && !hasRelive) return true;
    BeginTimeline();
    ++castCount;
    return !doRelive;
}

}  // namespace zorva::battle
