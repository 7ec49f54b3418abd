#pragma once

#include "core/log/Logger.h"

namespace zorva {

using TestLogVO = LogVO;

/// A second log, for the scripts alone. It appends to plain files in the persistent storage:
/// "local/ERROR_LOG_FILE_KEY/<MM_dd_yyyy>/<1, 2, ...>.txt".
class TestLogManager final : public Logger {
public:
    static void Describe(TypeBuilder<TestLogManager>& type);

    static TestLogManager& instance();

    /// Continues today's last file.
    TestLogManager();

    /// The names of the day folders, oldest first.
    std::vector<std::string> GetAllDateList() const;
    /// Reads back all records of a day. Each call refills and gives the same list.
    std::shared_ptr<LogRecords> GetTimeLogByDateKey(std::string_view dateKey);
    /// The whole text of the last record of that list whose time is `dateKey`, or "".
    std::string GetLogByDataKey(std::string_view dateKey) const;

private:
    bool Store(const Batch& batch) override;

    std::string TodaysFolder() const;
    void ChooseFile();

    std::string localErrorPath;
    std::string localErrorDatePath;
    std::string _lastDateFileName;  ///< Empty when the next write starts a file.
    std::shared_ptr<LogRecords> _logList = std::make_shared<LogRecords>();
};

}  // namespace zorva
