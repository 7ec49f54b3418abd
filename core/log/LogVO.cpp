/*
 * Turns a log record into text and back: both writers end a record in the same separator, and the
 * reader splits on it, so a stored message may span lines without ending its record.
 */
#include "core/log/LogVO.h"

#include "base/TypeBuilder.h"
#include "base/pattern/Pattern.h"

namespace zorva {
namespace {

constexpr std::string_view Separator = " [END]\n";

}  // namespace

void LogVO::Describe(TypeBuilder<LogVO>& type) {
    type.Field("version", &LogVO::version)
        .Field("time", &LogVO::time)
        .Field("logType", &LogVO::logType)
        .Field("message", &LogVO::message)
        .Field("oriMessage", &LogVO::oriMessage);
}

// The pattern needs the "time:" part, which the stored form has and the upload form does not
// write. A piece that doesn't match, such as an empty one, is passed over.
LogRecords LogVO::ReadAll(std::string_view logContent) {
    const Pattern storedForm(R"(version:(\d+.\d+.\d)\s+time:([^,]+),([^：]+)(.+))");
    LogRecords records;
    for (const std::string_view piece : SplitViews(logContent, Separator)) {
        const auto match = storedForm.Match(piece);
        if (!match) continue;
        LogVO& record = *records.emplace_back(std::make_shared<LogVO>());
        record.version = (*match)[1];
        record.time = (*match)[2];
        record.logType = (*match)[3];
        record.message = (*match)[4];
        record.oriMessage = match->Text();
    }
    return records;
}

std::string LogVO::StoredForm(std::string_view currentVersion) const {
    return fmt::format("version:{}   time:{},{}：{}{}", currentVersion, time, logType, message, Separator);
}

std::string LogVO::UploadForm(std::string_view currentVersion) const {
    return fmt::format("version:{},{}:{}{}", currentVersion, logType, message, Separator);
}

}  // namespace zorva
