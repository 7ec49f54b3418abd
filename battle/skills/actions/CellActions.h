#pragma once

#include <string_view>

#include "battle/skills/actions/ActionBase.h"

namespace zorva::battle {

// The actions that work on one of the selected cells.

/// "7": kills everything on the cell, on both sides.
class ActionKill final : public ActionBase {
public:
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
};

/// "8_effectId[_absolute]": plays an effect on the action's cell, or with `absolute` on the first one.
class ActionPlayGlobalEffect final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    std::string_view _effectID;
    int _absGridIndex = -1;
};

/// "11_monsterId": creates a monster on the cell, unless living plants or an obstacle hold it.
class ActionCreateMonster final : public ActionBase {
public:
    void Init(const FieldList& param, SkillAction* skill) override;
    void Exe(std::vector<int>& listTarget, const std::vector<TDGrid*>& listGrid, SkillAction* skill) override;
    void OnPoolReset() override;

private:
    int _monsterID = 0;
};

}  // namespace zorva::battle
