#pragma once

#include "battle/skills/casts/BaseSkill.h"

namespace zorva::battle {

/// Makes honey in spaced trips, without targets. Neighbouring bees of the same kind change its cool-down.
class BeeSkillEntity final : public BaseSkill {
public:
    void Init(const TDSkill* skillLo, BaseEntity* caster) override;
    void OnPoolReset() override;
    bool StartSkill(int targetGuid) override;
    /// Leaves `IsCD` to the next cool-down tick.
    void CalCooTime() override;
    void StartDoHarm(Fix64 deltaTime) override;

private:
    int CountNeighbours() const;
    /// Sets `m_useCount`, and returns how many times the effect's honey the cast yields.
    int RollTrips();
    TDSkillHarmVo* CreateTrip(int honey) const;

    Fix64 timeUp;
    Fix64 m_timeMinus;  ///< Change of the attack interval per neighbour.
    bool needCheckAttackInterval = false;
    Fix64 _intervalMulti;  ///< Time between trips.
    int CurIndex = 0;      ///< Spreads the landing points.
};

}  // namespace zorva::battle
