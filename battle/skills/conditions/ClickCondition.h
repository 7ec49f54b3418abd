#pragma once

#include "battle/skills/conditions/BaseCondition.h"

namespace zorva::battle {

/// "4_loop_skillId": casts in the frame in which the player touches the unit. A touch during the cool-down is lost.
class ClickCondition final : public BaseCondition {
public:
    void Parse(BaseEntity* entity, std::string_view str) override;
    void CutCoolTime(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    bool ValidCond() override;
    bool IsRemove() override;
    bool IsAttacking() const override;

private:
    void InitSkill();

    BaseSkill* m_skill = nullptr;
};

}  // namespace zorva::battle
