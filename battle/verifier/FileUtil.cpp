/*
 * Writes battle verdicts and their inputs below the server's base path, in a folder per kind and
 * day that is created on demand. The files of one battle share a stem and differ in their suffix,
 * so they can be matched up again. `WriteReport` swallows exceptions after logging them, while the
 * other two functions let them reach the caller.
 */
#include "battle/verifier/FileUtil.h"

#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/verifier/LogText.h"
#include "battle/verifier/ServerSettings.h"
#include "battle/verifier/TDServerBattleScene.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {
namespace {

// Runs before each write, so a server that runs past midnight moves on to a new folder by itself.
std::string EnsureDayFolder(const ServerSettings& server, std::string_view kind) {
    const std::string folder = fmt::format("{}/{}/{}", server.basePath, kind, DateTime::Now().ToString("yyyy-MM-dd"));
    Directory::Create(folder);
    return folder;
}

// Each pair puts the server's value before the client's, to show at a glance where the two differ.
std::string ResultText(const ServerSettings& server, int32_t levelId, const Verdict& verdict, const Findings& found) {
    return fmt::format(
        "result:{} errorCode:{} 关卡:{}\n"
        "serverCheckSum:{} clientCheckSum:{}\n"
        "s_game_version:{}|c_game_version:{}\n"
        "s_dll_version:{}|c_dll_version:{}\n"
        "s_basedata_version:{}|c_basedata_version:{}",
        verdict.result, verdict.code, levelId, found.serverChecksum, found.clientChecksum, server.gameVersion,
        found.cgame_version, server.dllVersion, found.cdll_version_id, server.baseDataVersion, found.cbasedata_id);
}

}  // namespace

void FileUtil::WriteReport(const ServerSettings& server, const VerifyRequest& request, const JSONNode& heroMap,
                           const Verdict& verdict, const Findings& found) {
    // Covers creating the folder too. The first failure skips the files after it, and those
    // already written stay.
    try {
        const std::string folder = EnsureDayFolder(server, "BattleReport");
        const std::string stem = fmt::format("{}/{}_{}_{}", folder, DateTime::Now().ToString("yy-MM-dd-HH-mm-ss-ff"),
                                             request.playerId, request.levelId);
        File::WriteAllBytes(stem + "_result.txt", AsBytes(ResultText(server, request.levelId, verdict, found)));
        File::WriteAllBytes(stem + "_heroMap.bytes", AttributeWriteCmd::WriteReportData(heroMap));
        File::WriteAllBytes(stem + "_battle.bytes", request.report);
    } catch (const std::exception& error) {
        ConsoleLog::LogWarning(fmt::format("{}写文件出错>>>>>>>>>{}", TimeText(), error.what()));
    }
}

void FileUtil::WriteBattleLog(const ServerSettings& server, std::string_view lines) {
    // The lines go in exactly as given, so the caller supplies the line breaks.
    File::AppendAllBytes(EnsureDayFolder(server, "BattleLog") + "/battlelog.txt", AsBytes(lines));
}

std::string FileUtil::WriteReportForLocal(const ServerSettings& server, int32_t runNumber, int32_t result,
                                          ByteSpan heroMapBytes, ByteSpan data) {
    // The ticks keep apart runs that reuse a number. Run 7 at tick 500 gives a stem ending in
    // `7_500`, and its battle file ends in `7_500_battle.bytes`.
    const std::string stem =
        fmt::format("{}/{}_{}", EnsureDayFolder(server, "LocalBattlreReport"), runNumber, DateTime::UtcNow().Ticks());
    File::WriteAllBytes(stem + "_result.txt", AsBytes(std::to_string(result)));
    File::WriteAllBytes(stem + "_heroMap.bytes", heroMapBytes);
    File::WriteAllBytes(stem + "_battle.bytes", data);
    return stem;
}

}  // namespace zorva::battle
