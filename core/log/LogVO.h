#pragma once

#include <string_view>
#include <vector>

#include "base/Object.h"

namespace zorva {

/// One record of a log.
class LogVO : public Object {
public:
    static void Describe(TypeBuilder<LogVO>& type);

    /// The records of a log file's text, in text order. It skips what it does not recognise, cuts a message at its
    /// first line feed and leaves the "：" in front of it, so it serves for display and not for rewriting a file.
    static std::vector<std::shared_ptr<LogVO>> ReadAll(std::string_view logContent);

    // Both end in the record separator.
    std::string StoredForm(std::string_view currentVersion) const;
    std::string UploadForm(std::string_view currentVersion) const;

    std::string version;  ///< Only of a record that was read back.
    std::string time;
    std::string logType = "NORMAL";
    std::string message;
    std::string oriMessage;  ///< The whole text of a record that was read back.
};

using LogRecords = std::vector<std::shared_ptr<LogVO>>;

}  // namespace zorva
