#pragma once

#include <vector>

#include "battle/skills/conditions/BaseCondition.h"

namespace zorva::battle {

/// Draws one of several skills by weight, and keeps the unit busy until that skill has run and cooled down.
/// Text: "3_weight_skillid_weight_skillid..."; skill id 0 is a blank.
class CondRandomWithWeight : public BaseCondition {
public:
    void Parse(BaseEntity* entity, std::string_view str) override;
    void CutCoolTime(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    bool ValidCond() override;
    bool IsRemove() override;
    bool IsAttacking() const override { return _isRunningSkill; }

private:
    struct WeightInfo {
        BaseSkill* skill;
        int weight;  ///< Of this entry and all before it.
    };

    void Draw();

    std::vector<WeightInfo> _list;
    int totalWeight = 0;
    BaseSkill* chosen = nullptr;
    bool _isValid = false;
    bool _isRunningSkill = false;
};

}  // namespace zorva::battle
