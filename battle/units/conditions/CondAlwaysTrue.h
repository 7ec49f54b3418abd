#pragma once

#include "battle/skills/conditions/BaseCondition.h"

namespace zorva::battle {

/// Casts its skill whenever that has cooled down. Text: "2_<loop>_<skillid>".
class CondAlwaysTrue : public BaseCondition {
public:
    void Parse(BaseEntity* entity, std::string_view str) override;
    void CutCoolTime(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    bool ValidCond() override;
    void Stop() override;
    bool IsRemove() override;
    bool IsAttacking() const override;

private:
    BaseSkill* _skill = nullptr;
};

}  // namespace zorva::battle
