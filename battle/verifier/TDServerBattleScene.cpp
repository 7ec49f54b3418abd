/*
 * Judges a client's battle report by replaying it and comparing the outcome with what the client
 * claims. `Init` reads the report into `record`; `Verify` turns away a wrong level, may accept a
 * client of another version without a replay, and otherwise runs the battle. `Conclude` decides
 * when the replay ends at the report's last frame, `JudgeOtherFrame` when it doesn't. What is
 * learnt on the way gathers in `found`, which has to be used before the scene goes back to its
 * pool.
 */
#include "battle/verifier/TDServerBattleScene.h"

#include <algorithm>

#include "battle/core/report/VerifyData.h"
#include "battle/verifier/LogText.h"
#include "battle/verifier/ServerHost.h"

namespace zorva::battle {
namespace {

using namespace BattleResultType;
using namespace ResultCode;

/// For a report that is turned away before any replay.
Verdict Refusal(int32_t code, const TDLevelData& level) {
    // For score type 2 the text is "2#0": a score of zero, which `saveSign` 0 keeps from being
    // saved.
    return {.result = Verdict::Refused, .code = code, .saveSign = 0, .extParam = fmt::format("{}#0", level.scoreType)};
}

/// The whole value that the score type names, of a record or of a report's body.
std::optional<int32_t> ScoreOf(const auto& side, int32_t scoreType) {
    switch (scoreType) {
        case CopyZonesScoreType::KILL_MONSTER: return side.killCount;
        case CopyZonesScoreType::BOSS_BLOOD_LOSS: return static_cast<int32_t>(side.bossBloodLoss);
        case CopyZonesScoreType::PERSIST_IN_TIME: return static_cast<int32_t>(side.persistInTime);
        // No score for this type. `checkCode` then gives an empty text, which the reply shows as
        // "0".
        default: return std::nullopt;
    }
}

/// Sends the battle's own warnings to the scene while it verifies, so that they too follow the request's Begin banner.
class WarningsTo {
public:
    WarningsTo(BattleContext& context, TDServerBattleScene& scene) : context(context) {
        context.warnings = [&scene](std::string_view line) { scene.Log(line); };
    }
    WarningsTo(const WarningsTo&) = delete;
    WarningsTo& operator=(const WarningsTo&) = delete;
    // The callback holds a reference to the scene, so it is removed on every way out of `Init`,
    // exceptions included.
    ~WarningsTo() { context.warnings = nullptr; }

private:
    BattleContext& context;
};

}  // namespace

std::string Findings::VersionText(const ServerSettings& server) const {
    return fmt::format(" s_gameVer:{}|c_gameVer:{} s_dllVer:{}|c_dllVer:{} s_baseDataVer:{}|c_baseDataVer:{}",
                       server.gameVersion, cgame_version, server.dllVersion, cdll_version_id, server.baseDataVersion,
                       cbasedata_id);
}

Verdict TDServerBattleScene::Init(const VerifyRequest& request, const ServerSettings& server) {
    const BattleScope scope(Context());
    const WarningsTo warnings(Context(), *this);
    // Set before anything can log, because the Begin banner prints it.
    found.playerId = request.playerId;
    timeText = TimeText();
    tdServerData = New<TDBattleServerData>();
    ReadReport(request.report);

    const TDLevelData* level = Tables().getBaseDataLO<TDLevelData>(request.levelId);
    if (!level) Throw<KeyError>("There is no level {}", request.levelId);
    // Comes after the level lookup because the refusal needs the level's score type. A report that
    // failed to read in another way leaves `record` null and makes `Verify` throw.
    if (tdServerData->ErrorCode == Result_BytesError) return Refusal(Result_BytesError, *level);
    try {
        return Verify(request, *level, server);
    } catch (const std::exception& error) {
        Log(fmt::format("{} playerId:{} 关卡id:{} >>>>>>>>>>>>>>>{}", timeText, found.playerId, request.levelId,
                        error.what()));
        // An exception counts as inconclusive, not as cheating: the claim stands for an unscored
        // battle or a claimed win, but no score may be saved.
        return Conclude(Result_CodeError);  // Throws again if there is no record.
    }
}

void TDServerBattleScene::ReadReport(ByteSpan bytes) {
    try {
        record = tdServerData->Deserialize(bytes);
    } catch (const std::exception& error) {
        // Only logged here. `record` stays null, and `Init` decides what follows.
        Log(fmt::format("playerId:{} >>>>>>>>>>>>>>>{}", found.playerId, error.what()));
    }
}

Verdict TDServerBattleScene::Verify(const VerifyRequest& request, const TDLevelData& level,
                                    const ServerSettings& server) {
    const VerifyList& report = Require(record).verifyList;
    found.cResult = report.resultType;
    found.cLevelId = report.levelId;
    if (found.cLevelId != request.levelId) {
        Log(fmt::format("{} playerId:{} 关卡id不同 c_Id:{}>>>s_Id:{}", timeText, found.playerId, found.cLevelId,
                        request.levelId));
        return Refusal(Result_levelIdNoSame, level);
    }

    CopyClientValues();
    CompareVersions(server);
    // Replaying with other versions would prove little, so an unscored level that doesn't insist
    // on validation is accepted unplayed. The reply is "1", the version's code, "0" and "0".
    if (versionMarker != 0 && level.scoreType < 1 && level.validate == 0) {
        return {.result = Verdict::Stands, .code = versionMarker, .saveSign = 0};
    }

    const int32_t outcome = Replay(request);
    // A set-up or replay error also comes this way if the frames differ; with equal frames it goes
    // to `Conclude`.
    if (outcome == NOT_OVER || !found.FramesAgree()) {
        const Verdict verdict = JudgeOtherFrame(outcome);
        LogOtherFrame(outcome, verdict, server);
        return verdict;
    }
    // Victory and defeat are translated into reply codes, while an error code passes through
    // unchanged.
    return Conclude(outcome == VECTORY ? Result_DefenceWin : outcome == DEFEAT ? Result_DefenceFail : outcome);
}

// Has to run before `Replay`, and before `CompareVersions`, which reads the versions copied here.
void TDServerBattleScene::CopyClientValues() {
    const VerifyList& report = record->verifyList;
    found.clientChecksum = report.checksum;  // The replay overwrites it.
    found.isILRun = report.isILRun;
    found.cgame_version = report.game_version;
    found.cdll_version_id = report.dll_version_id;
    found.cbasedata_id = report.basedata_id;
}

void TDServerBattleScene::CompareVersions(const ServerSettings& server) {
    if (found.cdll_version_id != server.dllVersion) {
        Log(fmt::format("{} playerId:{} dll本号不一致 s_dllVer={} c_dllVer={}", timeText, found.playerId,
                        server.dllVersion, found.cdll_version_id));
        versionMarker = Result_DllVersionIdType;
    }
    // When both versions differ, this later check wins and the reply carries the base data code.
    // The game version is not compared, only printed by `VersionText`.
    if (found.cbasedata_id != server.baseDataVersion) {
        Log(fmt::format("{} playerId:{} 基础数据本号不一致 s_baseDataVer={} c_baseDataVer={}", timeText, found.playerId,
                        server.baseDataVersion, found.cbasedata_id));
        versionMarker = Result_BasedataType;
    }
}

/// Gives a `BattleResultType`, or an error code, which is 3 or more.
int32_t TDServerBattleScene::Replay(const VerifyRequest& request) {
    found.sRandomSeed = request.randomSeed;
    found.cRandomSeed = record->verifyList.randomSeek;
    const int32_t setUpError = tdServerData->InitReportData(record, request.heroes, found.cRandomSeed);
    found.sScoreType = record->scoreType;
    tdServerData->BeginReplay();

    // After a set-up error no frame is run, and the error itself becomes the outcome.
    const int32_t outcome = setUpError != 0 ? setUpError : RunFrames(request.frameLimit);
    found.curLogicFrame = tdServerData->CurLogicFrame;
    found.clientMaxFrame = record->verifyList.maxFrame;
    return outcome;
}

int32_t TDServerBattleScene::RunFrames(int32_t frameLimit) {
    tdServerData->Replay(frameLimit);
    // An error outranks whatever result the battle has reached so far.
    if (const int32_t error = tdServerData->ErrorCode; error > 0) {
        Log(fmt::format(">>>>>>>>>>> tdServerData.ErrorCode = {}", error));
        return error;
    }
    // By now the report's body holds the replay's checksum in place of the client's, which
    // `CopyClientValues` saved.
    if (tdServerData->resultFlag != NOT_OVER) found.serverChecksum = record->verifyList.checksum;
    return tdServerData->resultFlag;
}

/// For a replay that stopped at the report's last frame, or threw.
Verdict TDServerBattleScene::Conclude(int32_t code) const {
    // A version difference replaces the code in the reply, but the result below still follows the
    // real one: a replayed win stands even when its reply carries a version's code.
    Verdict verdict{.code = versionMarker != 0 ? versionMarker : code, .extParam = checkCode(code)};
    if (code == Result_DefenceWin) verdict.result = Verdict::Stands;
    if (code == Result_DefenceFail) verdict.result = Verdict::Refused;
    ApplyError(code, verdict);
    return verdict;
}

/// For a replay that stopped at another frame, or never came to an end.
Verdict TDServerBattleScene::JudgeOtherFrame(int32_t outcome) const {
    const bool isScored = found.sScoreType >= 1;
    // The code tells of the frames here, even if a version differs as well.
    Verdict verdict{.code = Result_FrameNoSame, .saveSign = isScored, .extParam = checkCode(outcome)};
    if (outcome == VECTORY) {
        // Winning the replay isn't enough in a scored battle whose report says result 0: the two
        // disagree, so it is refused, though its score may still be saved.
        verdict.result = isScored && found.cResult == 0 ? Verdict::Refused : Verdict::Stands;
    } else if (outcome == DEFEAT || outcome == NOT_OVER) {
        verdict.result = Verdict::Refused;
        // A lost replay is refused, yet its score may count if it lasted longer than the client's
        // battle. A replay that never ended saves nothing.
        verdict.saveSign = outcome == DEFEAT && isScored && KeepsScoreOfLoss();
    } else {
        ApplyError(outcome, verdict);
    }
    return verdict;
}

/// Error 16 is in neither group and leaves the result at 0. Game servers see that, so it stays.
void TDServerBattleScene::ApplyError(int32_t code, Verdict& verdict) const {
    if (IsInconclusive(code)) {
        // The doubt goes in the client's favour for an unscored battle or a claimed win. The score
        // is still not saved, as nothing confirmed it.
        verdict.result = record->scoreType < 1 || found.ClaimsWin() ? Verdict::Stands : Verdict::Refused;
        verdict.saveSign = 0;
    } else if (code >= Result_9 && code <= Result_15) {
        verdict.result = Verdict::Refused;
        verdict.saveSign = 0;
    }
}

/// The replay held out longer than the client did, and did no worse by some measure.
bool TDServerBattleScene::KeepsScoreOfLoss() const {
    const VerifyList& client = record->verifyList;
    // One measure is enough, and equal values count. If the client stopped at frame 900 with 10
    // kills, a replay that fell at 950 with 12 keeps its score; one that fell at 880 doesn't,
    // whatever it killed.
    return versionMarker == 0 && found.curLogicFrame > found.clientMaxFrame &&
           (record->bossBloodLoss <= client.bossBloodLoss || record->killCount >= client.killCount ||
            record->persistInTime >= client.persistInTime);
}

/// The score text: the worse of the two sides' scores, or the client's if the replay could not tell.
std::string TDServerBattleScene::checkCode(int32_t type) const {
    const int32_t scoreType = Require(record).scoreType;
    std::optional<int32_t> score = ScoreOf(record->verifyList, scoreType);
    if (!score) return "";
    if (!IsInconclusive(type)) {
        // Whether there is a score depends on the type alone, so this side has one whenever the
        // client's side does.
        const int32_t replayed = *ScoreOf(*record, scoreType);
        const bool isWorseWhenLarger = scoreType == CopyZonesScoreType::BOSS_BLOOD_LOSS;
        // With kills of 12 and 10 the score is 10. Boss blood loss goes the other way: 300 and 350
        // give 350.
        score = isWorseWhenLarger ? std::max(*score, replayed) : std::min(*score, replayed);
    }
    return fmt::format("{}#{}", scoreType, *score);
}

void TDServerBattleScene::LogOtherFrame(int32_t outcome, const Verdict& verdict, const ServerSettings& server) {
    // Unscored battles are logged whatever the verdict, scored ones only when a claimed win stands
    // despite the differing frames.
    if (found.sScoreType >= 1 && !(found.ClaimsWin() && verdict.result == Verdict::Stands)) return;
    Log(fmt::format(
        "{} 验证的type: {} 服务端发过来的随机数:{} 客户端记录随机数:{} playerId:{} 关卡:{} 帧不一致:{}|{}{}", timeText,
        outcome, found.sRandomSeed, found.cRandomSeed, found.playerId, LevelText(found.cLevelId), found.curLogicFrame,
        found.clientMaxFrame, found.VersionText(server)));
}

void TDServerBattleScene::Log(std::string_view line) {
    // `WriteBanner` calls `Log` again. The exchange has already set the flag by then, so the inner
    // call writes the banner and doesn't recurse further.
    if (!std::exchange(hasServerLog, true)) WriteBanner("Begin");
    Context().Environment().host.Log(BattleLogLevel::Warning, line);
}

void TDServerBattleScene::EndLog() {
    // The flag stays set until the reset, so this is meant to be called once per request and
    // before `Dispose`, which clears both the flag and the player's id that the banner prints.
    if (hasServerLog) WriteBanner("End");
}

void TDServerBattleScene::WriteBanner(std::string_view word) {
    const std::string dashes(44, '-');
    Log(fmt::format("{0}{1}({2}){0}", dashes, word, found.playerId));
}

void TDServerBattleScene::OnPoolReset() {
    // The scene is reused, so anything left here would leak into the next request. `timeText` may
    // stay, as `Init` sets it anew.
    found = {};
    tdServerData = nullptr;
    record = nullptr;
    versionMarker = 0;
    hasServerLog = false;
    DropBattle();  // Not the base class's reset, which touches the speed that all scenes share.
}

void TDServerBattleScene::Dispose() {
    // The reset comes first: once in the pool, the scene may be lent to another thread at once.
    OnPoolReset();
    pool.ToPool(*this);
}

}  // namespace zorva::battle
