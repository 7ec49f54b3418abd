#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

class UangEntity;
struct UnitRows;

/// The shield plant's skill: it puts up a shield unit, or refills the one that still stands.
class UangSkillEntity final : public BaseSkill {
public:
    void OnPoolReset() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    void RaiseShield(UangEntity& plant);
    void CreateShield(UangEntity& plant, const UnitRows& shieldRows);

    Fix64 m_maxAddShieldValue;
};

}  // namespace zorva::battle
