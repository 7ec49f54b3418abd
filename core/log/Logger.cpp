/*
 * Collects log records from any thread and passes them on in batches. `LuaLog` appends to a locked
 * list and raises a flag; `WriteLog` copies the list, renews the period if it is over, and lets
 * the subclass store the text. Records stay held after a store, so that the upload event can later
 * carry the whole batch, and are dropped when that batch is released. The lock is let go before
 * the store or the event handlers are called.
 */
#include "core/log/Logger.h"

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/log/ConsoleLog.h"
#include "core/log/LogHost.h"

namespace zorva {
namespace {

constexpr size_t LongestOpenBatch = 2000;

ConsoleLog::Level ConsoleLevel(std::string_view logType) {
    if (logType == Logger::WARNING) return ConsoleLog::Level::Warning;
    return logType == Logger::ERROR ? ConsoleLog::Level::Error : ConsoleLog::Level::Plain;
}

template <std::atomic<bool> Logger::*Flag>
void DescribeFlag(TypeBuilder<Logger>& type, std::string_view name) {
    type.Property(
        name, [](Logger& log) { return (log.*Flag).load(); }, [](Logger& log, bool value) { log.*Flag = value; });
}

}  // namespace

void Logger::Describe(TypeBuilder<Logger>& type) {
    type.Constant("NORMAL", NORMAL)
        .Constant("WARNING", WARNING)
        .Constant("ERROR", ERROR)
        .Constant("INFO", INFO)
        .Constant("RES_INFO", RES_INFO)
        .Method("LuaLog", &Logger::LuaLog, {NORMAL, true})
        .Method("Log", &Logger::Log, {NORMAL})
        .Method("LogNormal", &Logger::LogNormal)
        .Method("LogWarning", &Logger::LogWarning)
        .Method("LogError", &Logger::LogError)
        .Method("LogInfo", &Logger::LogInfo)
        .Method("LogResInfo", &Logger::LogResInfo)
        .StaticMethod("DebugLog", &DebugLog)
        .Method("WriteLog", &Logger::WriteLog, {false})
        .Method("CheckString", &Logger::CheckString)
        .Method("AnalyticsData", &Logger::AnalyticsData);
    DescribeFlag<&Logger::isNeedWriteLog>(type, "isNeedWriteLog");
    DescribeFlag<&Logger::OpenAllLog>(type, "OpenAllLog");
}

void Logger::LuaLog(const Value& logMsg, std::string_view logType, bool engineLog) {
    if (logMsg.IsAbsent()) return;
    if (logType == WARNING || logType == ERROR || logType == INFO) {
        auto record = std::make_shared<LogVO>();
        record->time = LogHost::Current().Now().ToString();
        record->logType = logType;
        record->message = logMsg.ToString();

        // The flag is raised under the same lock as the push, so `TakeStock` either copies this
        // record or leaves the flag set for the next call.
        const std::lock_guard lock(heldLock);
        _errorLogList.push_back(std::move(record));
        isNeedWriteLog = true;
    }
    if (engineLog || OpenAllLog) ConsoleLog::Write(ConsoleLevel(logType), logMsg.ToString());
}

void Logger::WriteLog(bool rightWrite) {
    // A handler that fails logs its error and forces a write, which would call it again without end.
    if (isWriting) return;
    isWriting = true;
    const std::unique_ptr<bool, void (*)(bool*)> endOfWriting(&isWriting, [](bool* flag) { *flag = false; });

    const std::optional<Batch> batch = TakeStock();
    if (!batch) return;
    // Comes before `Store`, so the records held when a period runs out are stored after the new
    // one has begun.
    const bool periodEnded = RenewPeriod();
    if (!Store(*batch)) return;

    // A long batch doesn't cut short a period that has just replaced another; that batch is
    // released anyway. Otherwise 2001 units are enough and 2000 are not.
    const bool endsPeriod = rightWrite || (!periodEnded && batch->storedLength > LongestOpenBatch);
    // Zero lies further back than `FILE_TIME`, so the next write begins a new period.
    if (endsPeriod) _creatLogFileTime = 0;
    if (endsPeriod || periodEnded) Release(*batch);
}

void Logger::AnalyticsData(std::string_view dataType, const Table& data) {
    // Checked before the try block, so a wrong key reaches the caller as an exception, while a
    // failed send becomes an info record.
    for (const auto& [key, value] : data) {
        if (!key.IsText()) Throw<CastError>("An analytics key must be text, not {}", key.KindName());
    }
    try {
        LogHost::Current().SendAnalyticsEvent(dataType, data);
    } catch (const std::exception& error) {
        LogInfo(fmt::format("{}.AnalyticsData,error:{}", className, error.what()));
    }
}

void Logger::HoldSettled(const LogRecords& records) {
    const std::lock_guard lock(heldLock);
    // The list runs oldest first, so newest-first records C, B, A go in front as A, B, C.
    _errorLogList.insert(_errorLogList.begin(), records.rbegin(), records.rend());
    settledCount += records.size();
}

bool Logger::IsPeriodOver(DateTime now) const {
    return _creatLogFileTime < now.Ticks() - FILE_TIME;
}

std::optional<Logger::Batch> Logger::TakeStock() {
    std::unique_lock lock(heldLock);
    if (!isNeedWriteLog.exchange(false)) return std::nullopt;
    const LogRecords held = _errorLogList;
    lock.unlock();

    const std::string version = LogHost::Current().CurrentVersion();
    Batch batch{held.size()};
    // Goes from the newest record to the oldest. With five held and two settled, indexes 4, 3 and
    // 2 are stored, while 1 and 0 count only towards the length and the upload.
    for (size_t index = held.size(); index-- > 0;) {
        const std::string stored = held[index]->StoredForm(version);
        batch.storedLength += Utf16Length(stored);
        if (index >= settledCount) batch.textToStore += stored;
        if (held[index]->logType != INFO) batch.uploadText += held[index]->UploadForm(version);
    }
    return batch;
}

bool Logger::RenewPeriod() {
    const DateTime now = LogHost::Current().Now();
    const bool isFirst = _lastFileName.empty();
    if (!isFirst && !IsPeriodOver(now)) return false;
    _creatLogFileTime = now.Ticks();
    _lastFileName = now.ToString();
    OnPeriodStarted();
    return !isFirst;
}

void Logger::Release(const Batch& batch) {
    {
        // Only the batch's own records: more may have come since.
        const std::lock_guard lock(heldLock);
        _errorLogList.erase(_errorLogList.begin(), _errorLogList.begin() + batch.recordCount);
    }
    settledCount = 0;
    OnBatchReleased();
    // Sent last, when the batch is off the list: what a handler logs is held for the next write.
    EventManager::instance().SendEvent(GameEventType::LOG_WRITE, nullptr, MakeList({batch.uploadText}));
}

}  // namespace zorva
