#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// Spreads its repetitions over time; only the first one adds buffs.
class LurkerBigSkillEntity_B final : public BaseSkill {
public:
    void OnPoolReset() override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    Fix64 timeUp;  ///< Its remainder carries into the next cast.
};

}  // namespace zorva::battle
