#pragma once

#include "battle/skills/conditions/BaseCondition.h"

namespace zorva::battle {

/// "1_loop_limit_skillId": casts when the unit's share of hit points falls below the limit.
/// It fires once in a unit's life; with `loop` it merely stays in the unit's list.
class HpPctCondition final : public BaseCondition {
public:
    void Parse(BaseEntity* entity, std::string_view str) override;
    void CutCoolTime(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    bool ValidCond() override;
    void UseSkill() override;
    bool IsRemove() override;
    bool IsAttacking() const override;

private:
    void InitSkill();

    Fix64 m_limit;
    BaseSkill* m_skill = nullptr;
    bool m_used = false;
    bool m_finished = false;
};

}  // namespace zorva::battle
