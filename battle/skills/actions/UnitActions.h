#pragma once

#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/skills/actions/ActionBase.h"
#include "battle/units/states/eState.h"

namespace zorva::battle {

class BaseEntity;
class SelectorInfo;

// The actions that do something to each target.

/// "0_column[_attackFactor]": turns bullets into the unit named in a column of their attribute row.
class ActionChangeEntity final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    const FieldList* _param = nullptr;
};

/// "2_buffId": gives the targets a buff, whatever side the buff's row names.
class ActionAddBuff final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    int _buffID = 0;
};

/// "3_old_new...": replaces at most one normal skill of each target.
class ActionChangeNormalSkill final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    void ReplaceOneSkill(BaseEntity& unit) const;

    OrderedMap<int, int> _dictSkillID;  ///< New skill ids by old ones.
};

/// "5": the caster collects the targets that are honey.
class ActionCollectHoney final : public ActionBase {
public:
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
};

/// "10_animation": the targets play an animation once.
class ActionPlayAnim final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    std::string_view _animName;
};

/// "13_state_[actions]_[selector]": moves the targets' state machines to a state, and hands their components
/// the actions to run there and the selection to run them on.
class ActionFSMTransition final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    eState _targetState = eState::None;
    std::vector<ActionBase*> _listAction;
    SelectorInfo* _selector = nullptr;  ///< Returned by the component that receives it.
};

}  // namespace zorva::battle
