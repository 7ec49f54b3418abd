#pragma once

#include <vector>

#include "battle/core/AttributeTable.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

class BaseEntity;
class ISummonRangeStrategy;
struct TDSummon;

/// One summon row, bound to a caster: it answers which unit comes, where, how and when.
/// Owned by the battle, so that its attribute tables outlive the skill for timers that are still waiting.
class SummonStrategy {
public:
    void Init(int id, BaseEntity* entity);
    /// A new cast begins.
    void Reset();

    /// A weighted draw from the row's pool.
    int GetUnitId();
    /// Only ordinary zombies on a cell have a table.
    const AttributeTable* GetAttribute(int monsterId) const;
    FixVector2 GetSummonPos();
    int GetSummonMode() const;
    Fix64 GetDelayTime() const;

private:
    void CreateIdPoolAndBound();
    void ZombiePool();
    void SubZombiePool();

    const TDSummon* m_data = nullptr;
    BaseEntity* m_entity = nullptr;
    std::vector<int> m_idPool;
    std::vector<int> m_probablility;  ///< Running sums, in percent.
    Fix64 m_delayTime;
    ISummonRangeStrategy* m_range = nullptr;
    OrderedMap<int, AttributeTable> m_arrtibue;
};

/// The strategy for one band of the caster's share of hit points.
class SummonLevel {
public:
    SummonLevel(Fix64 low, Fix64 up, int id, BaseEntity* caster);

    /// Whether the ratio lies above the lower bound and not above the upper one.
    bool Check(Fix64 ratio) const;
    int GetId() const;
    SummonStrategy* GetSummon() const;

private:
    Fix64 m_lower;
    Fix64 m_upper;
    int m_id;
    SummonStrategy* m_summon;
};

}  // namespace zorva::battle
