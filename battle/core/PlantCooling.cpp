/*
 * Charges cooling in lumps: a frame lowers only the shared countdown, and when that expires, the
 * cooling records are charged its whole length at once and it restarts with the shortest time
 * left.
 */
#include "battle/core/PlantCooling.h"

#include <algorithm>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"

namespace zorva::battle {

void PlantCooling::Add(const PlantCoolVo& record) {
    HeedFirstCooling(record.currentCoolTime);
    m_plantCoolDic.TryAdd(record.heroId, record);
}

void PlantCooling::HeedFirstCooling(Fix64 cooling) {
    // A countdown at zero takes any first cooling; a running one restarts only for a nonzero
    // cooling that is no longer than the time left.
    if (m_plantCooling == 0 || (cooling != 0 && cooling <= m_plantCooling)) Restart(cooling);
}

void PlantCooling::CoolingPlantVo() {
    m_plantCooling = m_plantCooling > 0 ? m_plantCooling - TDBattleData::OneLogicFrameTmsec : Fix64::Zero;
    if (m_plantCooling > 0 || m_plantNextTime <= 0) return;

    // Includes the overshoot of the last frame: a countdown of 1000 that ends at -20 charges 1020.
    const Fix64 elapsed = m_plantNextTime - m_plantCooling;
    Fix64 shortest;
    for (auto& [heroId, record] : m_plantCoolDic) {
        if (record.currentCoolTime <= 0) continue;
        record.currentCoolTime -= elapsed;
        if (record.currentCoolTime > 0 && (shortest == 0 || record.currentCoolTime < shortest)) {
            shortest = record.currentCoolTime;
        }
    }
    // With no hero left cooling this is zero, and frames then return early until a cooling starts.
    Restart(shortest);
}

void PlantCooling::SetPlantCool(int32_t heroId) {
    PlantCoolVo* record = Find(heroId);
    if (!record) return;
    record->currentCoolTime = record->coolTime;
    // With 400 of 1000 left, a new cooling of 800 does not restart the countdown; its expiry then
    // charges at least 1000, and the hero is ready early.
    if (record->coolTime > 0 && (m_plantCooling == 0 || m_plantCooling > record->coolTime)) Restart(record->coolTime);
}

bool PlantCooling::CheckIsCooling(int32_t heroId) const {
    const PlantCoolVo* record = m_plantCoolDic.Find(heroId);
    return record && record->currentCoolTime > 0;
}

void PlantCooling::SkipCooling(int32_t heroId) {
    if (PlantCoolVo* record = Find(heroId)) record->currentCoolTime = Fix64::Zero;
}

void PlantCooling::ApplyFirstCooling() {
    for (auto& [heroId, record] : m_plantCoolDic) {
        const TDHero* hero = Tables().getBaseDataLONoLog<TDHero>(heroId);
        if (!hero) continue;
        if (const auto* kind = Tables().getBaseDataLONoLog<TDHeroAttribute>(hero->tdHeroAttributeId)) {
            record.currentCoolTime = Fix64(std::max(kind->firstMs, 0));
        }
        HeedFirstCooling(record.currentCoolTime);
    }
}

}  // namespace zorva::battle
