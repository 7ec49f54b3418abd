#pragma once

#include <string_view>
#include <vector>

#include "battle/core/PoolObject.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class FieldList;
class SkillAction;
class TDGrid;

/// One configured step of an action skill, of a bullet's hit list or of another action.
/// Pooled; owned by the list that holds it.
class ActionBase : public PoolObject {
public:
    /// Field 0 is the action type. The fields live as long as the battle.
    virtual void Init(const FieldList& /*param*/, SkillAction* /*skill*/) {}
    virtual void OnInitEnd() {}
    virtual bool Check() { return true; }
    /// Runs when the cast starts. An action may rewrite the target list for those that follow it.
    virtual void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) = 0;
    /// Runs at the harm point, once per repetition.
    virtual void OnStart(SkillAction* /*skill*/, Fix64 /*deltaTime*/) {}
    virtual void Update(SkillAction* /*skill*/, Fix64 /*deltaTime*/) {}
    virtual void OnEnd(SkillAction* /*skill*/) {}

    void OnPoolReset() override { SourceSkill = nullptr; }

    int Index = 0;  ///< Position in its list.
    SkillAction* SourceSkill = nullptr;

protected:
    /// The actions of one list spread over the selected cells. Null without cells.
    TDGrid* OwnCell(const std::vector<TDGrid*>& listGrid) const {
        return listGrid.empty() ? nullptr : listGrid[static_cast<size_t>(Index) % listGrid.size()];
    }
};

}  // namespace zorva::battle
