/*
 * Rebuilds a battle from a report and runs it to its end without waiting on a clock.
 * `InitReportData` must give 0 before `BeginReplay`, and that comes before `Replay`. `Replay` goes
 * on from `CurLogicFrame`, so a later call with a higher limit continues where the last one
 * stopped.
 */
#include "battle/core/TDBattleServerData.h"

#include "battle/core/HeroAttributeManager.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/core/Trace.h"
#include "battle/core/report/VerifyData.h"

namespace zorva::battle {

TDBattleServerData::TDBattleServerData() {
    taskMgr->discardsCommands = true;
}

int32_t TDBattleServerData::InitReportData(VerifyData* verifyData, const Heroes& heroes, int32_t randomseed) {
    if (!verifyData) return ResultCode::Result_BytesError;
    m_verifyData = verifyData;
    const VerifyList& report = verifyData->verifyList;
    // Looked up without logging a miss, since the result code reports the unknown level.
    const TDLevelData* level = Tables().getBaseDataLONoLog<TDLevelData>(report.levelId);
    if (!level) return ResultCode::Result_LevelIdCanNotFindLevelData;
    Init(*level, false, nullptr, false);

    if (const auto* json = std::get_if<JSONNode>(&heroes)) {
        HeroAttributeTable attributes;
        HeroAttributeManager::ParseByJson(*json, attributes);
        SetEmbattleHeroData(std::move(attributes), randomseed);
    } else if (const auto* attributes = std::get_if<HeroAttributeTable>(&heroes)) {
        SetEmbattleHeroData(*attributes, randomseed);
    } else {
        SetEmbattleHeroData(report.attributes, report.randomSeek);
    }
    return ResultCode::Result_0;
}

void TDBattleServerData::BeginReplay() {
    if (embattledWaitPattern == 1) {
        RunReportEmbattle();
        EmbattlCoolTimeReset();
    }
    FSPDebuger::BeginTrack();
}

void TDBattleServerData::Replay(int32_t frameLimit) {
    while (true) {
        FSPDebuger::EnterTrackFrame(CurLogicFrame);
        // Tested before the frame runs, so a limit already reached runs none. The limit comes
        // last: the frame that reaches it is still judged by `CheckIsWin`, with its trace points.
        if (ErrorCode > 0 || CheckIsWin() != BattleResultType::NOT_OVER || CurLogicFrame >= frameLimit) return;
        Update();
        FSPDebuger::SaveTrack();
    }
}

}  // namespace zorva::battle
