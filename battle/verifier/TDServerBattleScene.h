#pragma once

#include <string>

#include "battle/core/BattleMgr.h"
#include "battle/core/TDBattleServerData.h"
#include "battle/verifier/Verdict.h"

namespace zorva::battle {

class ServerPool;
struct ServerSettings;

/// What a game server knows of a battle, and the report that the client gave it.
struct VerifyRequest {
    ByteSpan report;
    TDBattleServerData::Heroes heroes;
    /// Only logged: the replay takes the report's seed.
    int32_t randomSeed = 0;
    int32_t levelId = 0;
    int64_t playerId = 0;
    /// The last frame that the replay may reach: two hours of battle. Without it, a level that has no time limit could
    /// hold a worker for ever.
    int32_t frameLimit = 108'000;
};

/// What a verification found out, as far as it got. "c" marks the client's values, "s" the server's.
struct Findings {
    bool ClaimsWin() const { return cResult == 1; }
    bool FramesAgree() const { return curLogicFrame == clientMaxFrame; }
    /// The three versions of both sides, as the end of a log line.
    std::string VersionText(const ServerSettings& server) const;

    int64_t playerId = 0;
    /// 0 unless the replay came to an outcome.
    int64_t serverChecksum = 0;
    int64_t clientChecksum = 0;
    int32_t cbasedata_id = 0;
    int32_t cdll_version_id = 0;
    std::string cgame_version;
    int32_t cLevelId = 0;
    int32_t curLogicFrame = 0;
    int32_t clientMaxFrame = 0;
    bool isILRun = false;
    int32_t sRandomSeed = 0;
    int32_t cRandomSeed = 0;
    /// -1 until a report is read.
    int32_t cResult = -1;
    /// 0 until a replay starts.
    int32_t sScoreType = 0;
};

/// Verifies one report at a time, on one thread. Owned by the `ServerPool`, which lends it to a request.
class TDServerBattleScene final : public BattleMgr {
public:
    TDServerBattleScene(BattleEnvironment& environment, ServerPool& pool) : BattleMgr(environment), pool(pool) {}

    /// Checks and replays the report. Throws if the request's level is unknown, and for most unreadable reports.
    Verdict Init(const VerifyRequest& request, const ServerSettings& server);

    /// Writes a line about this request; the first one comes after a Begin banner.
    void Log(std::string_view line);
    /// Writes the End banner, if there was a Begin.
    void EndLog();

    void OnPoolReset() override;
    /// Resets the scene and returns it to its pool.
    void Dispose() override;

    Findings found;

private:
    void ReadReport(ByteSpan bytes);
    Verdict Verify(const VerifyRequest& request, const TDLevelData& level, const ServerSettings& server);
    void CopyClientValues();
    void CompareVersions(const ServerSettings& server);
    int32_t Replay(const VerifyRequest& request);
    int32_t RunFrames(int32_t frameLimit);

    Verdict Conclude(int32_t code) const;
    Verdict JudgeOtherFrame(int32_t outcome) const;
    void ApplyError(int32_t code, Verdict& verdict) const;
    bool KeepsScoreOfLoss() const;
    std::string checkCode(int32_t type) const;

    void LogOtherFrame(int32_t outcome, const Verdict& verdict, const ServerSettings& server);
    void WriteBanner(std::string_view word);

    ServerPool& pool;
    TDBattleServerData* tdServerData = nullptr;
    /// Null unless the whole report could be read. Its body holds the client's score, the rest the replay's.
    VerifyData* record = nullptr;
    /// The code of a version that differs; 0 for none.
    int32_t versionMarker = 0;
    bool hasServerLog = false;
    std::string timeText;
};

}  // namespace zorva::battle
