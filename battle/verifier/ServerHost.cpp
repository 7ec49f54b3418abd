/*
 * Connects the battle code to the server's disk and console: table paths resolve below the base
 * folder, and a missing file reads as none rather than as an error.
 */
#include "battle/verifier/ServerHost.h"

#include "battle/core/TDBattleLog.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {

ServerHost::ServerHost(const std::string& basePath) : settings(ServerSettings::Load(basePath)) {
    TDBattleLog::enble = false;
    environment.tables.InitServerData();
}

std::optional<std::string> ServerHost::ReadTable(const std::string& path) {
    const std::string file = settings.basePath + "/" + path;
    if (!File::Exists(file)) return std::nullopt;
    return File::ReadAllText(file);
}

void ServerHost::Log(BattleLogLevel level, std::string_view text) {
    // Whatever isn't Normal comes out as a warning.
    ConsoleLog::Write(level == BattleLogLevel::Normal ? ConsoleLog::Level::Plain : ConsoleLog::Level::Warning, text);
}

}  // namespace zorva::battle
