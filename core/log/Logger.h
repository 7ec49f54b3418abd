#pragma once

#include <atomic>
#include <mutex>

#include "base/DateTime.h"
#include "base/Value.h"
#include "core/log/LogVO.h"

namespace zorva {

/// What the two logs share. Messages go to the console; warnings, errors and infos are also held as records, which
/// `WriteLog` stores and, once they make up a batch, hands to the scripts with "LOG_WRITE".
/// Any thread may log. Everything else is for the main thread.
class Logger : public Object {
public:
    static void Describe(TypeBuilder<Logger>& type);

    static constexpr char NORMAL[] = "NORMAL";
    static constexpr char WARNING[] = "WARNING";
    static constexpr char ERROR[] = "ERROR";
    static constexpr char INFO[] = "INFO";
    static constexpr char RES_INFO[] = "RESINFO";

    static constexpr char ERROR_LOG_FILE_KEY[] = "ERROR_LOG_FILE_KEY";
    static constexpr char ERROR_LOG_FILE_NUM_KEY[] = "ERROR_LOG_FILE_NUM_KEY";
    static constexpr char ERROR_LOG_LAST_TIME_KEY[] = "ERROR_LOG_LAST_TIME_KEY";
    /// How long a period, which for the client log is a file, lasts at most.
    static constexpr int64_t FILE_TIME = 2 * TimeSpan::TicksPerHour;

    /// An absent message is ignored, and an unknown level is like "NORMAL". `engineLog` asks for the console.
    void LuaLog(const Value& logMsg, std::string_view logType, bool engineLog);
    void Log(const Value& logMsg, std::string_view logType = NORMAL) { LuaLog(logMsg, logType, true); }
    void LogNormal(const Value& logMsg) { Log(logMsg, NORMAL); }
    void LogWarning(const Value& logMsg) { Log(logMsg, WARNING); }
    void LogError(const Value& logMsg) { Log(logMsg, ERROR); }
    void LogInfo(const Value& logMsg) { Log(logMsg, INFO); }
    void LogResInfo(const Value& logMsg) { Log(logMsg, RES_INFO); }
    /// Does nothing; scripts call it.
    static void DebugLog(const Value& /*str*/) {}

    /// Stores the held records, if there is a new one. They make up a batch when `rightWrite` says so, when their text
    /// is long, or when a new period has begun. Called from a "LOG_WRITE" handler, it leaves them to the next call.
    void WriteLog(bool rightWrite);

    LogRecords CheckString(std::string_view logContent) const { return LogVO::ReadAll(logContent); }
    /// Sends a custom analytics event. The keys must be texts; a failure of the service is logged.
    void AnalyticsData(std::string_view dataType, const Table& data);

    std::atomic<bool> isNeedWriteLog = false;
    /// Echoes to the console even what was logged without `engineLog`.
    std::atomic<bool> OpenAllLog = false;

protected:
    /// The held records as one call of `WriteLog` found them. Its texts start with the newest.
    struct Batch {
        size_t recordCount = 0;
        size_t storedLength = 0;  ///< Of all records in their stored form, in UTF-16 units.
        std::string textToStore;  ///< Without the settled records.
        std::string uploadText;
    };

    /// `className` is for messages.
    explicit Logger(const char* className) : className(className) {}

    /// Holds records, newest first, that are older than all others and already stored for good.
    void HoldSettled(const LogRecords& records);
    bool IsPeriodOver(DateTime now) const;

    virtual void OnPeriodStarted() {}
    /// False when it failed: the records then stay held.
    virtual bool Store(const Batch& batch) = 0;
    /// The records that were just stored are held no longer.
    virtual void OnBatchReleased() {}

    int64_t _creatLogFileTime = 0;  ///< When the period began; 0 ends it.
    std::string _lastFileName;      ///< The same as text; empty before the first period.
    size_t settledCount = 0;        ///< How many of the oldest held records must not be stored again.

private:
    std::optional<Batch> TakeStock();
    /// True when a period ended, as opposed to the first one beginning.
    bool RenewPeriod();
    void Release(const Batch& batch);

    const char* className;
    bool isWriting = false;
    std::mutex heldLock;       ///< Never held across the store or the event: both may log.
    LogRecords _errorLogList;  ///< Oldest first.
};

}  // namespace zorva
