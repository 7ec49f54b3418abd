#pragma once

#include "base/DateTime.h"
#include "platform/telemetry/ByteStream.h"

namespace zorva {

namespace engine {
class WebForm;
}

/// The scripts' reports: logs to the crash reporter, and forms to a URL of theirs. A post runs on the root component,
/// so a restart ends it; its failure is logged and not retried.
class LogUpLoadManager : public Object {
public:
    static void Describe(TypeBuilder<LogUpLoadManager>& type);

    static LogUpLoadManager& instance();

    /// Reports the log as a handled error, unless one of the texts is empty.
    void UpLoadLog(std::string_view id, std::string_view date, std::string_view log);
    /// Adds the device id to the form as "uuid", and posts it.
    void UpLoadInfo(const std::string& url, engine::WebForm* newForm);

    /// The milliseconds since 1970.
    static std::string GetNowTime(DateTime utcNow = DateTime::UtcNow());
    static void CopyStream(ByteStream& input, ByteStream& output);

    // Scripts don't see these.
    /// Posts the log as a file, with a description of the device.
    void UpLoad(const std::string& url, const std::string& id, const std::string& date, std::string_view log);
    static ByteArray compressBytes(ByteSpan bytes);
    static ByteArray deCompressBytes(ByteSpan bytes);
    static MemoryStream compressStream(ByteStream& stream);
    static MemoryStream deCompressStream(ByteStream& stream);
};

}  // namespace zorva
