/*
 * Adds scaled host time to a total and runs logic frames until their due time catches up with it.
 */
#include "battle/core/LockStep.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"

namespace zorva::battle {

void LockStep::Update(TDBattleData& battle, float timeScale, float time) {
    constexpr auto oneLogicTS = static_cast<float>(TDBattleData::OneLogicFrameTs);
    m_TotalLogicTS += timeScale * time;
    while (m_TotalLogicTS > m_NextLogicTS) {
        FSPDebuger::EnterTrackFrame(battle.CurLogicFrame);
        // Leaves m_NextLogicTS as it is, so later calls check the result again.
        if (battle.CheckIsWin() != BattleResultType::NOT_OVER) return;
        battle.Update();
        FSPDebuger::SaveTrack();
        m_NextLogicTS += oneLogicTS;
    }
}

}  // namespace zorva::battle
