#pragma once

#include <cstdint>

#include "base/OrderedMap.h"
#include "battle/units/plants/PlantCoolVo.h"

namespace zorva::battle {

/// The cooling of the player's heroes, in milliseconds; one per battle state. All records share one countdown and are
/// brought up to date only when it expires, so a hero can be charged more or less than the time that really passed.
/// Which placements a replay accepts depends on exactly this.
class PlantCooling {
public:
    /// The first record of a hero wins, but the countdown heeds the first cooling of both.
    void Add(const PlantCoolVo& record);
    PlantCoolVo* Find(int32_t heroId) { return m_plantCoolDic.Find(heroId); }
    void ResetCountdown() { Restart(Fix64::Zero); }

    /// One logic frame.
    void CoolingPlantVo();
    /// Starts a hero's cooling after a placement.
    void SetPlantCool(int32_t heroId);
    bool CheckIsCooling(int32_t heroId) const;
    /// Makes a hero ready, as it always is in the embattle phase.
    void SkipCooling(int32_t heroId);
    /// Gives every hero the first cooling of its attribute row.
    void ApplyFirstCooling();

private:
    void Restart(Fix64 interval) { m_plantCooling = m_plantNextTime = interval; }
    void HeedFirstCooling(Fix64 cooling);

    OrderedMap<int32_t, PlantCoolVo> m_plantCoolDic;
    /// The time left of the countdown, and the length it started with.
    Fix64 m_plantCooling;
    Fix64 m_plantNextTime;
};

}  // namespace zorva::battle
