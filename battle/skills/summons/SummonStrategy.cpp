/*
 * Binds one summon row to a caster and answers the questions a summon asks. Init parses the row
 * into a list of ids and a matching list of running chances, and makes the range that supplies
 * positions; the getters then only read or draw from these. SummonLevel pairs such a strategy with
 * a band of hit points and initialises it in its constructor.
 */
#include "battle/skills/summons/SummonStrategy.h"

#include "base/Numbers.h"
#include "battle/core/BattleContext.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/summons/ISummonRangeStrategy.h"
#include "battle/skills/summons/SummonStrategyFactory.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

// Must run once, before the other methods: the lists are appended to, so a second run would double
// them. A range number unknown to the factory leaves m_range null, which is checked in Reset and
// GetSummonPos, not here.
void SummonStrategy::Init(int id, BaseEntity* entity) {
    Trace(TraceId::SummonStrategy_Init, id);
    m_data = &Require(Tables().getBaseDataLO<TDSummon>(id));
    m_entity = &Require(entity);
    m_delayTime = Fix64::Parse(m_data->delayTime);
    // Needs the row and the entity set above, as the pool is computed from both.
    CreateIdPoolAndBound();
    m_range = SummonStrategyFactory::GetSummonRangeStrategy(m_data->range, m_data->rangeParam, entity);
}

void SummonStrategy::CreateIdPoolAndBound() {
    Trace(TraceId::SummonStrategy_CreateIdPoolAndBound);
    if (m_data->mode == SummonModeType::NormalZombie) {
        ZombiePool();
    } else {
        SubZombiePool();
    }
    const FieldList& chances = TDBattleData::ParseWithCache(m_data->probablility, ConstValue::SplitterUnderscore);
    int sum = 0;
    for (int i = 0; i < chances.size(); ++i) {
        // Chances "50_30_20" become 50, 80, 100. Entry i belongs to entry i of the id pool, so
        // both columns need the same order.
        sum = WrappingAdd(sum, chances.Int(i));
        m_probablility.push_back(sum);
    }
}

// Entries are unitId_hpRatio_attackRatio, in ten-thousandths of what the caster has now.
void SummonStrategy::ZombiePool() {
    Trace(TraceId::SummonStrategy_ZombiePool);
    constexpr int whole = 10000;
    // A snapshot: later changes to the caster do not reach these tables. The entry 12_5000_2500
    // with 800 maximum hit points and 100 attack gives unit 12 400 hit points and 25 attack.
    const Fix64 attack = m_entity->Attributes().GetAttribute(AttributeType::Attack);
    const Fix64 maxHp = m_entity->Attributes().GetAttribute(AttributeType::MaxHp);
    const FieldList& entries = TDBattleData::ParseWithCache(m_data->pool, ConstValue::SplitterPipe);
    for (int i = 0; i < entries.size(); ++i) {
        const FieldList& entry = TDBattleData::ParseWithCache(entries.Text(i), ConstValue::SplitterUnderscore);
        m_idPool.push_back(entry.Int(0));
        m_arrtibue.Set(entry.Int(0), {{AttributeType::Attack, attack * (entry.Fix(2) / whole)},
                                      {AttributeType::HP, maxHp * (entry.Fix(1) / whole)}});
    }
}

// These pools list bare ids without ratios, so no attribute table is filled.
void SummonStrategy::SubZombiePool() {
    Trace(TraceId::SummonStrategy_SubZombiePool);
    const FieldList& ids = TDBattleData::ParseWithCache(m_data->pool, ConstValue::SplitterUnderscore);
    for (int i = 0; i < ids.size(); ++i) m_idPool.push_back(ids.Int(i));
}

void SummonStrategy::Reset() {
    Trace(TraceId::SummonStrategy_Reset);
    Require(m_range).Reset();
}

int SummonStrategy::GetUnitId() {
    Trace(TraceId::SummonStrategy_GetUnitId);
    const int draw = m_entity->Battle().Ramdoms->Next(0, 100);
    for (size_t i = 0; i < m_probablility.size(); ++i) {
        // With the sums 50, 80, 100, a draw of 49 takes the first id, 50 the second and 99 the
        // third.
        if (draw < m_probablility[i]) return At(m_idPool, i);
    }
    // Reached when the sums end below 100: with 50, 80 a draw of 90 falls back to the first id.
    // The pool must hold at least one.
    return m_idPool.front();
}

const AttributeTable* SummonStrategy::GetAttribute(int monsterId) const {
    Trace(TraceId::SummonStrategy_GetAttribute, monsterId);
    return m_arrtibue.Find(monsterId);
}

FixVector2 SummonStrategy::GetSummonPos() {
    Trace(TraceId::SummonStrategy_GetSummonPos);
    return Require(m_range).GetSummonPos();
}

int SummonStrategy::GetSummonMode() const {
    Trace(TraceId::SummonStrategy_GetSummonMode);
    return m_data->mode;
}

Fix64 SummonStrategy::GetDelayTime() const {
    Trace(TraceId::SummonStrategy_GetDelayTime);
    return m_delayTime;
}

// Copies of a level share one strategy, since only the pointer is copied and the battle owns the
// object.
SummonLevel::SummonLevel(Fix64 low, Fix64 up, int id, BaseEntity* caster)
    : m_lower(low), m_upper(up), m_id(id), m_summon(New<SummonStrategy>()) {
    m_summon->Init(id, caster);
}

bool SummonLevel::Check(Fix64 ratio) const {
    Trace(TraceId::SummonLevel_Check, ratio);
    // Adjoining bands do not overlap: with 0 to 0.5 and 0.5 to 1, a ratio of 0.5 fits only the
    // first. A ratio of exactly 0 fits neither.
    return m_lower < ratio && ratio <= m_upper;
}

int SummonLevel::GetId() const {
    Trace(TraceId::SummonLevel_GetId);
    return m_id;
}

SummonStrategy* SummonLevel::GetSummon() const {
    Trace(TraceId::SummonLevel_GetSummon);
    return m_summon;
}

}  // namespace zorva::battle
