#pragma once

#include <array>

#include "core/log/Logger.h"

namespace zorva {

/// The client's log. It keeps its last 20 "files", texts named after the time of their creation, in one table of the
/// local store. It reads that table when it is made, so open the store before the first message.
class LogManager final : public Logger {
public:
    static void Describe(TypeBuilder<LogManager>& type);

    static LogManager& instance();

    /// Continues the last stored file when that is young enough.
    LogManager();

    /// The names of the stored files, oldest first.
    const std::vector<std::string>& logDataList() const { return _logDataList; }
    std::optional<std::string> GetLogByDataKey(std::string_view dataKey) const;

    /// Red, green, blue and alpha, from 0 to 1.
    using Rgba = std::array<float, 4>;
    /// The items in a colour tag, each followed by ", ".
    static std::string GetLog(const Rgba& color, const List& data);
    static void LogC(const Rgba& color, const List& obj);

private:
    void OnPeriodStarted() override;
    bool Store(const Batch& batch) override;
    void OnBatchReleased() override;

    void ContinueLastFile();
    void ListCurrentFile();
    std::string CurrentFileText() const { return GetLogByDataKey(_lastFileName).value_or(""); }

    TablePtr _localLog;
    std::vector<std::string> _logDataList;
    /// The end of the current file: what it holds besides the records that each write puts in front anew.
    std::string settledText;
};

}  // namespace zorva
