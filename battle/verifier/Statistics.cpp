/*
 * Carries the counters across restarts in a small file and passes queued summary lines on to the
 * battle log. `Write` replaces the counter file, then writes the lines. The mutex guards the queue
 * alone; the counters are atomic.
 */
#include "battle/verifier/Statistics.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "battle/verifier/FileUtil.h"
#include "battle/verifier/ServerSettings.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {
namespace {

// Each step gets its own guard, so a failed counter file doesn't keep the lines from being
// written.
void LoggingFailure(auto step) {
    try {
        step();
    } catch (const std::exception& error) {
        ConsoleLog::LogWarning(error.what());
    }
}

}  // namespace

Statistics::Statistics(const ServerSettings& server)
    : server(server), reportFilePath(server.basePath + "/BattleStatistic/reportstatistic.txt") {
    Directory::CreateParentOf(reportFilePath);
    if (!File::Exists(reportFilePath)) File::WriteAllBytes(reportFilePath, {});
    LoadCounters();
}

void Statistics::LoadCounters() {
    try {
        const std::vector<std::string> numbers = Split(File::ReadAllText(reportFilePath), ',');
        // The file holds the failures first: "3,120" means 3 failed of 120 received. If either
        // number is bad, both restart from 0.
        failReprotNum = ParseInt64(At(numbers, 0));
        reportNum = ParseInt64(At(numbers, 1));
    } catch (const Error&) {
        failReprotNum = reportNum = 0;
    }
}

void Statistics::Queue(std::string summaryLine) {
    const std::lock_guard lock(queueMutex);
    battleLogs.push_back(std::move(summaryLine));
}

void Statistics::Write(int64_t lineLimit) {
    const std::string counters = fmt::format("{},{}", failReprotNum.load(), reportNum.load());
    LoggingFailure([&] { File::WriteAtomically(reportFilePath, AsBytes(counters)); });
    LoggingFailure([&] { WriteLines(lineLimit); });
}

void Statistics::WriteLines(int64_t lineLimit) {
    std::unique_lock lock(queueMutex);
    const int64_t count = std::min<int64_t>(lineLimit, std::ssize(battleLogs));
    if (count < 1) return;
    std::string lines;
    for (int64_t i = 0; i < count; ++i) lines += battleLogs[i];

    lock.unlock();  // The workers don't wait for the disk.
    FileUtil::WriteBattleLog(server, lines);
    lock.lock();
    // Lines queued during the write went to the back, so the first `count` are still those
    // written. If the write throws, this is skipped and they wait for the next tick.
    battleLogs.erase(battleLogs.begin(), battleLogs.begin() + count);
}

}  // namespace zorva::battle
