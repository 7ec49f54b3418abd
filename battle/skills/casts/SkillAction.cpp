/*
 * Runs a skill as a list of actions that Init parses from the row. UseSkill checks and executes
 * them when the cast is prepared; after that the timeline drives them through OnStart, Update and
 * OnEnd. In those three steps the base class goes first, so actions see the state it has just set.
 */
#include "battle/skills/casts/SkillAction.h"

#include <algorithm>

#include "battle/core/Trace.h"
#include "battle/skills/actions/ActionBase.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/skills/records/TDSkillDataVo.h"
#include "battle/skills/selectors/SelectorInfo.h"

namespace zorva::battle {

void SkillAction::Init(const TDSkill* skillLo, BaseEntity* caster) {
    Trace(TraceId::SkillAction_Init);
    BaseSkill::Init(skillLo, caster);
    ActionUtil::Parse(Require(skillLo), _listAction, this);
}

void SkillAction::OnPoolReset() {
    Trace(TraceId::SkillAction_OnPoolReset);
    BaseSkill::OnPoolReset();
    ActionUtil::DisposeList(_listAction);
}

TDSkillDataVo* SkillAction::UseSkill(const TDSkillEffect* /*effectLo*/) {
    Trace(TraceId::SkillAction_UseSkill);
    // Current at once, because the harm action writes into it.
    TDSkillDataVo* data = m_skillDataVo = TDSkillDataVo::Take();
    // The attempt is counted first, so a spent limit skips target selection, and an attempt that
    // finds no target still counts.
    data->fireFail = !CountAttempt() || !CanExecute();
    if (data->fireFail) return data;
    for (ActionBase* action : _listAction) action->Exe(targetlist, Require(Selector).listGrid, this);
    return data;
}

// StartSkill counts a successful cast once more, so it uses up two of the limit.
bool SkillAction::CountAttempt() {
    if (castCountLimit <= 0) return true;
    // With a limit of 4, two successful casts take the count from 0 to 2 to 4, and the third is
    // refused.
    if (castCount >= castCountLimit) return false;
    ++castCount;
    return true;
}

bool SkillAction::CanExecute() {
    // Idling overrides a failed action check as well as an empty target list, but SelectTarget has
    // refilled `targetlist` by then.
    return (!SelectTarget().empty() && std::ranges::all_of(_listAction, &ActionBase::Check)) || IsIdling();
}

void SkillAction::StartDoHarm(Fix64 deltaTime) {
    Trace(TraceId::SkillAction_StartDoHarm, deltaTime);
    BaseSkill::StartDoHarm(deltaTime);
    for (ActionBase* action : _listAction) action->OnStart(this, deltaTime);
}

void SkillAction::Update(Fix64 deltaTime) {
    Trace(TraceId::SkillAction_Update, deltaTime);
    BaseSkill::Update(deltaTime);
    // Tested after the base update, which may have ended the cast in this very frame.
    if (!IsAttacking()) return;
    for (ActionBase* action : _listAction) action->Update(this, deltaTime);
}

void SkillAction::OnSkillEnd() {
    Trace(TraceId::SkillAction_OnSkillEnd);
    BaseSkill::OnSkillEnd();
    for (ActionBase* action : _listAction) action->OnEnd(this);
}

void SkillAction::Stop() {
    Trace(TraceId::SkillAction_Stop);
    BaseSkill::Stop();
    OnSkillEnd();
}

}  // namespace zorva::battle
