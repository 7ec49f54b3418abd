#pragma once

#include <vector>

#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/summons/CreateUnitInfo.h"
#include "battle/skills/summons/SummonStrategy.h"

namespace zorva::battle {

/// The zombie side's summon: at its harm point it calls up one unit per use, all at once or one after another, by the
/// strategy that fits the caster's share of hit points.
class CreateMonsterSkillEntity final : public BaseSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    /// Fails when no level fits.
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;
    void SetState(int targetGuid) override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    SummonStrategy* SelectSummon() const;
    void ParallerCall();
    void SequenceCall(Fix64 gapTime);
    /// Decides one unit: draws its id, then its place.
    CreateUnitInfo GetCUInfo() const;

    int m_currrentCount = 0;
    SummonStrategy* m_currentSummon = nullptr;
    std::vector<SummonLevel> m_summonLevelList;
};

}  // namespace zorva::battle
