#pragma once

#include "battle/skills/casts/BulletSkillEntity.h"

namespace zorva::battle {

/// Fires bullets, but strikes directly whenever its effect row was replaced.
class TuiCheGebulinSkill final : public BulletSkillEntity {
public:
    void OnPoolReset() override;
    const TDSkillEffect* CalculateSkillEffect(int targetGrade, const TDSkillEffect* origEffectLo,
                                              BaseEntity* targetEntity) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    bool checkSkillEffect = false;
};

}  // namespace zorva::battle
