#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// Creates ants on the caster's cell, one per use, spaced by the row's start time.
class CreatePlantSkillEntity final : public BaseSkill {
public:
    void OnPoolReset() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;
    void SetState(int targetGuid) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    void CallSubUnit(int monsterId);

    int m_unitId = 0;
    int m_currrentCount = 0;  ///< Units still to create.
    Fix64 timeUp;             ///< Its remainder carries into the next cast.
};

}  // namespace zorva::battle
