#pragma once

#include "battle/skills/actions/ActionBase.h"

namespace zorva::battle {

class SelectorInfo;

/// "6_delay_[children]_[selector]_loop_chain": runs its children later in the cast, on the cast's targets, on
/// targets of its own or along a chain of units. Owns its children and its selection.
class ActionDecorate final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void OnInitEnd() override;
    /// Only remembers the targets; the children run from Update.
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    /// Runs the children now, on the action's own selection.
    void Exe();
    void Update(SkillAction* skill, Fix64 deltaTime) override;
    void OnEnd(SkillAction* skill) override;
    void OnPoolReset() override;
    void OnPoolDispose() override;

private:
    void RunChain(SkillAction* skill);
    void RunChildren(std::vector<int>& targets, const std::vector<TDGrid*>& cells, SkillAction* skill);

    Fix64 _delay;
    bool _isDone = false;
    bool _isLoop = false;
    int _countSelectFromCurrentEntity = 0;  ///< Links of the chain; below 1 there is no chain.
    std::vector<int> _listEntityCache;
    std::vector<TDGrid*> _listGridCache;
    std::vector<ActionBase*> _listChild;
    std::vector<int> _tmpStrList;
    SelectorInfo* _selector = nullptr;
};

}  // namespace zorva::battle
