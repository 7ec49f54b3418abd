#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// An attack on a given target. Casters of the listed sub types strike a plain blow: no critical hit, no harm
/// modifiers, no buffs.
class TorchZombieSkill final : public BaseSkill {
public:
    void OnPoolReset() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;

private:
    bool StrikesPlainBlow() const;
    TDSkillHarmVo* CreateBlow(BaseEntity* unit);
};

}  // namespace zorva::battle
