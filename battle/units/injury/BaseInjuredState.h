#pragma once

#include <string>
#include <vector>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseEntity;
struct TDHeroAttribute;

/// The numbered injury stages that a unit passes as its share of hit points falls; stage 1 is healthy. A member of its
/// unit.
class BaseInjuredState {
public:
    virtual ~BaseInjuredState() = default;

    virtual void InitInjuredState(const TDHeroAttribute& attr, BaseEntity& entity);
    /// Moves to the stage whose band holds `ratio`.
    void ChangeState(Fix64 ratio);
    virtual void Update(Fix64 detalTime);
    virtual void Reset();
    /// `hp`, a loss, limited so that the unit only just enters its last stage.
    virtual Fix64 CheckInjuredHp(Fix64 hp);
    /// `hp`, a loss, made fatal when it would take the unit into its last stage.
    virtual Fix64 CheckFatal(Fix64 hp);

    int GetInjuredLevel() const;  ///< Traced.
    Fix64 GetFirstRatio() const;  ///< The lower bound of the healthy band. Traced.
    int MonsterType() const { return m_monsterType; }
    bool IsLastInjure() const { return m_isLastInjured; }

    bool Injured = false;          ///< In the stun of a stage change.
    bool m_isLastInjured = false;  ///< Skills test it, but no stage sets it.

protected:
    void Init(const std::string& injuredValue, int monsterType);
    /// Appends the configured ratios to `m_bounds` and closes the bands.
    virtual void ParseValue(const std::string& injuredValue);
    void CloseBands();
    virtual void ChangeInjure(int injure);

    int m_injureLevel = 0;
    int m_monsterType = 0;
    /// One, the configured ratios, zero: stage k is the band from `m_bounds[k - 1]` down to `m_bounds[k]`.
    std::vector<Fix64> m_bounds;
    /// How many of the bands a unit can enter.
    int reachableBands = 0;
};

}  // namespace zorva::battle
