/*
 * Applies an effect to each target of a skill: turning bullets into other units, adding buffs,
 * swapping skills, collecting honey, playing animations or changing states. Init reads the config
 * fields, and Exe looks up each target guid in the battle and passes over those that are gone.
 * Some actions keep pointers or views into the config text instead of copies, so that text must
 * outlive them until OnPoolReset. The state action also owns a nested action list, which it passes
 * on by pointer.
 */
#include "battle/skills/actions/UnitActions.h"

#include <algorithm>
#include <array>

#include "battle/core/ConfigRecords.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/casts/SkillAction.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/units/collectables/HoneyEntity.h"
#include "battle/units/components/ComFSM.h"

namespace zorva::battle {

namespace {

/// Calls `act` for each target that is still in the battle.
template <class Act>
void ForEachPresent(const std::vector<int>& targets, const SkillAction* skill, Act act) {
    const TDBattleData& battle = Require(skill).Battle();
    // Loops by index and reads the size again on each pass, so the loop stays valid if `act`
    // causes the list to grow.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (BaseEntity* unit = battle.GetEntity(targets[i])) act(*unit);
    }
}

// The position in the table is the enum value: "Idle" is found at index 4 and becomes the state
// with value 4. The assertion checks only the number of names, so a change in the order of eState
// must be repeated here by hand.
eState ParseState(std::string_view name) {
    static constexpr std::array<std::string_view, 18> names{
        "None",    "Appear",        "Dead",        "CrossDeadline",  "Idle",       "Dash",
        "Jump",    "KingKongMove",  "NormalSkill", "ConditionSkill", "ParrotStay", "ParrotPicking",
        "Injured", "MoveToDestion", "Charge",      "RiderDash",      "BeatFly",    "Move",
    };
    static_assert(names.size() == static_cast<size_t>(eState::Move) + 1);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Throw<FormatError>("Unknown state \"{}\"", name);
    return static_cast<eState>(found - names.begin());
}

}  // namespace

void ActionChangeEntity::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionChangeEntity_Init);
    // Keeps the address and not a copy, so the field list must stay alive until this action is
    // reset.
    _param = &param;
}

void ActionChangeEntity::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/,
                             SkillAction* skill) {
    Trace(TraceId::ActionChangeEntity_Exe);
    ForEachPresent(listTarget, skill, [&](BaseEntity& unit) {
        auto* bullet = dynamic_cast<BaseBullet*>(&unit);
        // An id of 0 leaves the successor with the audio id of the cloned harm record.
        const int audioId = skill->m_normalSkillEffect ? skill->m_normalSkillEffect->audioId : 0;
        // Change returns null if it made no successor, and the old bullet then flies on.
        if (bullet && bullet->Change(Require(_param), audioId)) bullet->RemoveState = true;
    });
}

void ActionChangeEntity::OnPoolReset() {
    Trace(TraceId::ActionChangeEntity_OnPoolReset);
    _param = nullptr;
    ActionBase::OnPoolReset();
}

void ActionAddBuff::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionAddBuff_Init);
    _buffID = param.Int(1);
}

void ActionAddBuff::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/, SkillAction* skill) {
    Trace(TraceId::ActionAddBuff_Exe);
    ForEachPresent(listTarget, skill, [&](BaseEntity& unit) {
        DoHarmReport::TryAddBuff(_buffID, skill->m_caster, &unit, -1, Fix64::Zero, false);
    });
}

void ActionAddBuff::OnPoolReset() {
    Trace(TraceId::ActionAddBuff_OnPoolReset);
    _buffID = 0;
    ActionBase::OnPoolReset();
}

void ActionChangeNormalSkill::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionChangeNormalSkill_Init);
    // Fields are read in pairs after the type: "3_101_201_102_202" maps 101 to 201 and 102 to 202.
    for (int i = 1; i < param.size(); i += 2) _dictSkillID.Set(param.Int(i), param.Int(i + 1));
}

void ActionChangeNormalSkill::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/,
                                  SkillAction* skill) {
    Trace(TraceId::ActionChangeNormalSkill_Exe);
    ForEachPresent(listTarget, skill, [this](BaseEntity& unit) { ReplaceOneSkill(unit); });
}

// The old skill never goes back to its pool: it may be the one that is running, and a zombie keeps pointing at it.
void ActionChangeNormalSkill::ReplaceOneSkill(BaseEntity& unit) const {
    std::vector<BaseSkill*>& skills = unit.m_normalSkills;
    // Searches from the back and swaps the first match it meets. The new skill goes to the end,
    // not into the old place: [A, B, C] with B replaced by D becomes [A, C, D].
    for (auto i = std::ssize(skills) - 1; i >= 0; --i) {
        const int* newId = _dictSkillID.Find(skills[i]->SkillLo().skillid);
        if (!newId) continue;
        // The new skill is fetched before the old one is erased, so a null result leaves the
        // unit's list unchanged.
        if (BaseSkill* replacement = BaseSkill::GetSkill(*newId, &unit)) {
            skills.erase(skills.begin() + i);
            skills.push_back(replacement);
        }
        // Stopping here also prevents chains: with 1 to 2 and 2 to 3 both mapped, skill 1 becomes
        // 2 and stays 2 for this run.
        return;
    }
}

void ActionChangeNormalSkill::OnPoolReset() {
    Trace(TraceId::ActionChangeNormalSkill_OnPoolReset);
    _dictSkillID.Clear();
    ActionBase::OnPoolReset();
}

void ActionCollectHoney::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/,
                             SkillAction* skill) {
    Trace(TraceId::ActionCollectHoney_Exe);
    ForEachPresent(listTarget, skill, [&](BaseEntity& unit) {
        if (auto* honey = dynamic_cast<HoneyEntity*>(&unit)) honey->CollectBy(skill->m_caster);
    });
}

void ActionPlayAnim::Init(const FieldList& param, SkillAction* /*skill*/) {
    Trace(TraceId::ActionPlayAnim_Init);
    _animName = param.Text(1);
}

void ActionPlayAnim::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/, SkillAction* skill) {
    Trace(TraceId::ActionPlayAnim_Exe);
    ForEachPresent(listTarget, skill, [this](BaseEntity& unit) { unit.ChangeAnimation(_animName, 1); });
}

void ActionPlayAnim::OnPoolReset() {
    Trace(TraceId::ActionPlayAnim_OnPoolReset);
    _animName = {};
    ActionBase::OnPoolReset();
}

void ActionFSMTransition::Init(const FieldList& param, SkillAction* skill) {
    Trace(TraceId::ActionFSMTransition_Init);
    // An unknown state name throws here, before any nested action has been taken.
    _targetState = ParseState(param.Text(1));
    ActionUtil::ParseList(ActionUtil::SplitWithCache(param.Text(2), ConstValue::SplitterAdd), _listAction, skill);
    const SkillAction& source = Require(skill);
    _selector = SelectorParser::Parse(source.m_caster, param.Text(3), source.checkSide, source.posTypeArr);
}

void ActionFSMTransition::Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& /*listGrid*/,
                              SkillAction* skill) {
    Trace(TraceId::ActionFSMTransition_Exe);
    // Walks backwards by index, so the removal of the current target from the list does not shift
    // the ones still to come.
    for (auto i = std::ssize(listTarget) - 1; i >= 0; --i) {
        BaseEntity* unit = Require(skill).Battle().GetEntity(At(listTarget, i));
        if (!unit) continue;
        // Sent before the transition, so the components have the actions and the selector by the
        // time the new state begins. The list is passed by address and emptied in OnPoolReset, so
        // a receiver can use it only until then.
        unit->SendMessage(ComEventID::OnActionFSMTransition, {.actions = &_listAction, .selector = _selector});
        // A unit without a state machine still gets the message; only the transition is left out.
        if (auto* machine = unit->GetComponent<ComFSM>()) machine->Transition(_targetState);
    }
}

void ActionFSMTransition::OnPoolReset() {
    Trace(TraceId::ActionFSMTransition_OnPoolReset);
    _targetState = eState::None;
    _selector = nullptr;
    // The nested actions belong to this action and go back to their pools together with it.
    ActionUtil::DisposeList(_listAction);
    ActionBase::OnPoolReset();
}

}  // namespace zorva::battle
