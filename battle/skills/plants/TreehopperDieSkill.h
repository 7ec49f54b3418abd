#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// A death skill that may bring its unit back, once. It reports success only when a revival is due.
class TreehopperDieSkill final : public BaseSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;

    bool doRelive = false;  ///< The unit clears it after reviving.

private:
    bool needCheckRelive = false;
    Fix64 reliveChance;
    bool hasRelive = false;
};

}  // namespace zorva::battle
