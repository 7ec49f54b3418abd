#pragma once

#include "battle/skills/casts/BulletSkillEntity.h"

namespace zorva::battle {

/// Lays ink on the boss's cell and fires along its row and both neighbouring rows.
class OctopusInkSkill final : public BulletSkillEntity {
public:
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLos) override;
    void Fire(TDSkillHarmVo* vo) override;
};

/// Lays three units on a column, one column further left with every cast, until it runs out of columns.
/// The first cast lays nothing.
class OctopusSpraySkill final : public BaseSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    void SetState(int targetGuid) override;
    TDSkillDataVo* UseSkill(const TDSkillEffect* effectLo) override;

private:
    static constexpr int StartColumn = 8;

    int m_nCurrentIdx = StartColumn;
    bool m_bFirst = true;
    Fix64 m_NextCD;  ///< The end point of every cast after the first.
};

}  // namespace zorva::battle
