#pragma once

#include <string>
#include <vector>

#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/selectors/UnitList.h"

namespace zorva::battle {

class TDGrid;

/// Starts only on targets that it has found, with one use and no cast limit.
class MothSkill final : public BaseSkill {
public:
    bool StartSkill(int targetGuid) override;
};

/// Chain lightning: it jumps from the first target over nearby zombies, and each takes the full harm.
class LightningMothSkill final : public BaseSkill {
public:
    void OnPoolReset() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;

    const std::string& SelectGUID() const { return m_strSelectGUID; }

    std::string m_strSelectGUID;  ///< For the view: the caster and the targets in strike order, joined by "_".

private:
    void ExtendChain(const FieldList& chain);
    void FindCandidates(BaseEntity& centre, const TDSkill& jump);

    std::vector<int> tmpGuidList;
    UnitList oneLoopList;
    std::vector<TDGrid*> listGrid;
};

/// Also leaves a timed unit with the caster's attack on its first target's cell.
class LightningMothBigSkill final : public BaseSkill {
public:
    void OnPoolReset() override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;
};

/// The base skill under a name of its own.
class LightningCloudSkill final : public BaseSkill {};

}  // namespace zorva::battle
