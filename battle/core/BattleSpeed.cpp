/*
 * Keeps the selectable speeds and applies one of them as the time scale. ParseSpeed swaps in the
 * config's rows once, placed by id. SwitchSpeed alone changes the current index; SetNormalSpeed
 * and Resume go through it, while Pause only zeroes the scale.
 */
#include "battle/core/BattleSpeed.h"

#include <algorithm>

#include "base/Errors.h"
#include "battle/core/TDDataManager.h"

namespace zorva::battle {

void BattleSpeed::ParseSpeed(TDDataManager& tables) {
    if (isInit) return;
    const auto& rows = Require(tables.getBaseDataMap<TDMultiple>()).Rows();
    // Ids serve as indexes: three rows with the ids 1 to 3 fill four places and leave place 0 at
    // zero.
    std::vector<Speed> parsed(rows.size() + 1);
    for (const auto& record : rows) {
        const auto& row = static_cast<const TDMultiple&>(*record);
        At(parsed, row.id) = {static_cast<float>(row.actualMultiple), static_cast<float>(row.displayMultiple)};
    }
    // Replaced only after all rows are placed, so a failing row leaves the earlier speeds.
    speeds = std::move(parsed);
    isInit = true;
}

void BattleSpeed::SetNormalSpeed() {
    const auto normal = std::ranges::find(speeds, 1.0f, &Speed::shown);
    // Without such a speed the current index is applied again.
    SwitchSpeed(normal == speeds.end() ? m_SpeedIndex : static_cast<int32_t>(normal - speeds.begin()));
}

void BattleSpeed::SwitchSpeed(int32_t index) {
    index = std::min(index, static_cast<int32_t>(speeds.size()) - 1);
    TimeScale = At(speeds, index).scale;
    m_SpeedIndex = index;
}

void BattleSpeed::Pause() {
    m_SpeedIndexOnPause = m_SpeedIndex;
    TimeScale = 0;
}

float BattleSpeed::SpeedShow() const {
    return At(speeds, m_SpeedIndex).shown;
}

}  // namespace zorva::battle
