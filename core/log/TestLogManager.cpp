/*
 * Appends records to numbered text files, one folder per day, and reads them back on request. The
 * base class decides when to write and calls `Store`, which picks the file and then marks the
 * batch as settled, so its records aren't appended again while they wait for release. Reading
 * takes two steps: `GetTimeLogByDateKey` loads a day into `_logList`, and `GetLogByDataKey`
 * searches only what was loaded.
 */
#include "core/log/TestLogManager.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/ConsoleLog.h"
#include "core/log/LogHost.h"

namespace zorva {
namespace {

constexpr int64_t LargestOpenFile = 10 * 1024 * 1024;

std::string NumberedFile(const std::string& folder, int64_t number) {
    return fmt::format("{}/{}.txt", folder, number);
}

int64_t CountTextFiles(const std::string& folder) {
    if (!Directory::Exists(folder)) return 0;
    return std::ranges::count(Directory::GetFiles(folder), ".txt", Path::GetExtension);
}

}  // namespace

void TestLogManager::Describe(TypeBuilder<TestLogManager>& type) {
    type.Base<Logger>()
        .Constructor<>()
        .StaticProperty("instance", &instance)
        .Method("GetAllDateList", &TestLogManager::GetAllDateList)
        .Method("GetTimeLogByDateKey", &TestLogManager::GetTimeLogByDateKey)
        .Method("GetLogByDataKey", &TestLogManager::GetLogByDataKey);
}

TestLogManager& TestLogManager::instance() {
    static auto* log = new TestLogManager;  // Never destroyed, like the client log.
    return *log;
}

// `localErrorPath` must stay declared before `localErrorDatePath`, because `TodaysFolder` builds
// on it. Files are numbered from 1, so with three of them the count names 3.txt as the last.
TestLogManager::TestLogManager()
    : Logger("TestLogManager"),
      localErrorPath(PersistentFileUtil::GetPersistentFilePath(std::string("/local/") + ERROR_LOG_FILE_KEY)),
      localErrorDatePath(TodaysFolder()) {
    if (const int64_t count = CountTextFiles(localErrorDatePath))
        _lastDateFileName = NumberedFile(localErrorDatePath, count);
}

std::vector<std::string> TestLogManager::GetAllDateList() const {
    if (!Directory::Exists(localErrorPath)) return {};
    std::vector<std::string> days;
    for (const std::string& folder : Directory::SortedByLastWriteTime(Directory::GetDirectories(localErrorPath))) {
        days.emplace_back(Path::GetFileName(folder));
    }
    return days;
}

std::shared_ptr<LogRecords> TestLogManager::GetTimeLogByDateKey(std::string_view dateKey) {
    _logList->clear();
    const std::string folder = localErrorPath + "/" + std::string(dateKey);
    if (!Directory::Exists(folder)) return _logList;
    for (const std::string& file : Directory::SortedByLastWriteTime(Directory::GetFiles(folder))) {
        std::ranges::move(CheckString(File::ReadAllText(file)), std::back_inserter(*_logList));
    }
    return _logList;
}

std::string TestLogManager::GetLogByDataKey(std::string_view dateKey) const {
    const auto last = std::find_if(_logList->rbegin(), _logList->rend(),
                                   [&](const auto& record) { return Require(record).time == dateKey; });
    return last == _logList->rend() ? "" : (*last)->oriMessage;
}

bool TestLogManager::Store(const Batch& batch) {
    try {
        ChooseFile();
        File::AppendAllBytes(_lastDateFileName, AsBytes(batch.textToStore));
    } catch (const IoError& error) {
        // Goes to the console alone: an error logged here would become a new record for the
        // storage that has just failed.
        ConsoleLog::LogError(error.what());
        return false;
    }
    settledCount = batch.recordCount;
    return true;
}

std::string TestLogManager::TodaysFolder() const {
    return localErrorPath + "/" + LogHost::Current().Now().ToString("MM_dd_yyyy");
}

void TestLogManager::ChooseFile() {
    const std::string today = TodaysFolder();
    const bool isSameDay = std::exchange(localErrorDatePath, today) == today;
    // The size is looked at before appending, so a file may pass the limit by its last batch.
    if (isSameDay && File::Exists(_lastDateFileName) && File::Length(_lastDateFileName) <= LargestOpenFile) return;

    // `localErrorDatePath` already names today, so if creating the folder throws, the next call
    // would take the old day's file for today's. The empty name prevents that.
    _lastDateFileName.clear();
    Directory::Create(today);
    // With 1.txt and 3.txt present the count gives 3, which is taken, so the loop moves on to 4.
    int64_t number = CountTextFiles(today) + 1;
    while (File::Exists(NumberedFile(today, number))) ++number;
    _lastDateFileName = NumberedFile(today, number);
}

}  // namespace zorva
