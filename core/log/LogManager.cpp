/*
 * Keeps log files as texts in one table of the local store, beside a comma-joined list of their
 * names and the time the newest began. The constructor loads the table and continues the last file
 * unless its period is over. From then on `settledText` holds the current file's text without the
 * batch in hand: Store writes the batch in front of it, and OnBatchReleased takes in the result.
 */
#include "core/log/LogManager.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/log/ConsoleLog.h"
#include "core/log/LogHost.h"
#include "core/store/LocalData.h"

namespace zorva {
namespace {

constexpr size_t MostFiles = 20;

}  // namespace

void LogManager::Describe(TypeBuilder<LogManager>& type) {
    const auto liveNames = [](LogManager& log) -> Value {
        return std::make_shared<VectorList<std::string>>(&log, log._logDataList);
    };
    type.Base<Logger>()
        .Constructor<>()
        .StaticProperty("instance", &instance)
        .Field("_logDataList", &LogManager::_logDataList)
        .Transient()
        .Property("logDataList", liveNames)
        .Method("GetLogByDataKey", &LogManager::GetLogByDataKey);
}

LogManager& LogManager::instance() {
    static auto* log = new LogManager;  // Never destroyed: threads may log while static destructors run.
    return *log;
}

LogManager::LogManager() : Logger("LogManager") {
    Value stored;
    if (LocalFile* store = LocalData::instance().GetLocalFile()) {
        // Warns through this object because `instance()` may still be constructing it, and calling
        // that again from here would re-enter its initialisation.
        stored = store->GetData(ERROR_LOG_FILE_KEY, [this](const std::string& warning) { LogWarning(warning); });
    }
    _localLog = stored.IsTable() ? stored.AsTable() : MakeTable();

    const std::string names = GetLogByDataKey(ERROR_LOG_FILE_NUM_KEY).value_or("");
    // ContinueLastFile reads the last name, so it must not run with an empty list.
    if (names.empty()) return;
    _logDataList = Split(names, ',');
    ContinueLastFile();
}

std::optional<std::string> LogManager::GetLogByDataKey(std::string_view dataKey) const {
    const Value& text = _localLog->Get(dataKey);
    return text.IsText() ? std::optional(text.AsText()) : std::nullopt;
}

std::string LogManager::GetLog(const Rgba& color, const List& data) {
    std::string digits;
    // Two hex digits a channel: 0.5 gives 127.5, which rounds to 128 and prints as 80.
    for (const float channel : color)
        digits += fmt::format("{:02X}", SaturatingCast<uint8_t>(std::nearbyint(channel * 255)));
    std::string text;
    // The separator follows the last item too: 1 and 2 give "1, 2, ".
    for (const Value& item : data) text += item.ToString() + ", ";
    return fmt::format("<color=#{0}>{1}</color>", digits, text);
}

void LogManager::LogC(const Rgba& color, const List& obj) {
    ConsoleLog::Log(GetLog(color, obj));
}

void LogManager::ContinueLastFile() {
    const Value& created = _localLog->Get(ERROR_LOG_LAST_TIME_KEY);
    if (created.GetKind() == Value::Kind::Int64) _creatLogFileTime = created.AsInt64();
    if (IsPeriodOver(LogHost::Current().Now())) return;
    _lastFileName = _logDataList.back();
    settledText = CurrentFileText();
    HoldSettled(CheckString(settledText));
}

void LogManager::OnPeriodStarted() {
    _localLog->Set(ERROR_LOG_LAST_TIME_KEY, _creatLogFileTime);
    settledText = CurrentFileText();  // Two files that begin within one second share their name.
}

bool LogManager::Store(const Batch& batch) {
    // Replaces the entry rather than adding to it, so storing a batch again before its release
    // does not double its text.
    _localLog->Set(_lastFileName, batch.textToStore + settledText);
    // Comes before SetData, so that the names and any removals are handed over together with the
    // text.
    ListCurrentFile();
    LocalData::instance().SetData(ERROR_LOG_FILE_KEY, _localLog);
    return true;
}

void LogManager::OnBatchReleased() {
    settledText = CurrentFileText();
}

void LogManager::ListCurrentFile() {
    // A continued file is already listed, and a second entry would let its text be removed while
    // the name is still in use.
    if (std::ranges::find(_logDataList, _lastFileName) == _logDataList.end()) _logDataList.push_back(_lastFileName);
    while (_logDataList.size() > MostFiles) {
        // With 21 names the front one, the oldest, goes. Its text is removed first, while the list
        // still holds the name.
        _localLog->Remove(Value(_logDataList.front()));
        _logDataList.erase(_logDataList.begin());
    }
    // The constructor splits this text at commas, so a file name must not contain one.
    _localLog->Set(ERROR_LOG_FILE_NUM_KEY, Join(_logDataList, ","));
}

}  // namespace zorva
