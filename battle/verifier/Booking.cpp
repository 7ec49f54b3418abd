/*
 * Closes a verified battle: judges the verdict, logs warnings, writes a report where one is due
 * and queues a summary line for the statistics. Book drives it, and NoScoreType or ScoreType
 * decides what counts as a failure. Every warning goes through Warn, which also sets writesFiles,
 * so the report can only be decided after the last check.
 */
#include "battle/verifier/Booking.h"

#include "base/Numbers.h"
#include "battle/verifier/FileUtil.h"
#include "battle/verifier/LogText.h"
#include "battle/verifier/ServerSettings.h"
#include "battle/verifier/Statistics.h"

namespace zorva::battle {

Booking::Booking(const ServerSettings& server, Statistics& statistics, TDServerBattleScene& scene,
                 const VerifyRequest& request, const Verdict& verdict)
    : server(server),
      statistics(statistics),
      scene(scene),
      found(scene.found),
      request(request),
      verdict(verdict),
      timeText(TimeText()) {}

void Booking::Book(DateTime startTime, const JSONNode& heroMap) {
    const Assessment assessment = found.sScoreType == 0 ? NoScoreType() : ScoreType();
    // Assigned before the first Warn, since a later assignment would wipe out what a warning has
    // set.
    writesFiles = IsInconclusive(verdict.code) || (assessment.otherFrameIsDoubtful && !found.FramesAgree());
    if (assessment.isFailure) ReportFailure();

    const int64_t costMs = (DateTime::UtcNow() - startTime).Ticks() / TimeSpan::TicksPerMillisecond;
    if (server.model == "debug" && costMs > server.reportcosttime) {
        Warn(fmt::format("关卡id:{} frames:{} 所需时间：{}", request.levelId, found.curLogicFrame, costMs));
    }
    // A server checksum of 0 is not compared, so it raises no warning.
    if (assessment.checksumsCount && found.serverChecksum != 0 && found.serverChecksum != found.clientChecksum) {
        Warn(fmt::format("关卡:{} 校验不一致:serverCheckSum:{} clientCheckSum:{}", LevelText(request.levelId),
                         found.serverChecksum, found.clientChecksum));
    }

    // Follows all the checks, because a slow battle or a checksum mismatch alone is enough to ask
    // for the files.
    if (writesFiles) FileUtil::WriteReport(server, request, heroMap, verdict, found);
    scene.EndLog();
    statistics.Queue(SummaryLine(costMs));
}

Booking::Assessment Booking::NoScoreType() const {
    return {.isFailure = verdict.result != Verdict::Stands, .checksumsCount = true, .otherFrameIsDoubtful = true};
}

/// A scored level is often played to a loss, so only a claimed win is held against the player.
Booking::Assessment Booking::ScoreType() const {
    // Without a claimed win all flags stay false: no failure, no checksum comparison and no doubt
    // about the frame.
    if (!found.ClaimsWin()) return {};
    // Narrower than NoScoreType, where any result other than Stands is a failure.
    return {.isFailure = verdict.result == Verdict::Refused,
            .checksumsCount = verdict.result == Verdict::Stands && found.clientChecksum != 0,
            .otherFrameIsDoubtful = verdict.result != 0};
}

void Booking::ReportFailure() {
    ++statistics.failReprotNum;
    // The version text is added only when the frames agree.
    Warn(fmt::format("关卡:{}--------结果错误:{} frames:{}{}", LevelText(request.levelId), verdict.result,
                     found.curLogicFrame, found.FramesAgree() ? found.VersionText(server) : ""));
}

/// A battle that is worth a warning is also worth keeping.
void Booking::Warn(std::string_view text) {
    scene.Log(fmt::format("{} playerId:{} {}", timeText, request.playerId, text));
    writesFiles = true;
}

std::string Booking::SummaryLine(int64_t costMs) const {
    return fmt::format("{}-id:{}-ilRun:{}-关卡:{}-result:{}-errorCode:{}-帧数frames:{}|{}-耗时:{}\n", timeText,
                       request.playerId, BoolToString(found.isILRun), LevelText(found.cLevelId), verdict.result,
                       verdict.code, found.curLogicFrame, found.clientMaxFrame, costMs);
}

}  // namespace zorva::battle
