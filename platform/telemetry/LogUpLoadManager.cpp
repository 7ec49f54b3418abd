#include "platform/telemetry/LogUpLoadManager.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/codecs/Zlib.h"
#include "core/log/LogManager.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "platform/PlatformHost.h"
#include "platform/PlatformManager.h"
#include "platform/native/NativeServices.h"

namespace zorva {
namespace {

using namespace engine;

Routine SendAndLogFailure(std::shared_ptr<WebRequest> request, std::string failureLabel) {
    co_await WaitFor(request->Send());
    if (!request->GetError().empty()) LogManager::instance().LogNormal(failureLabel + request->GetError());
}

void Post(const std::string& url, const WebForm& form, const char* failureLabel) {
    Behaviour& root = Require(PlatformHost::Current().gameStartMono());
    root.StartRoutine(SendAndLogFailure(WebRequest::Post(url, form), failureLabel));
}

ByteArray ReadToEnd(ByteStream& stream) {
    MemoryStream copy;
    LogUpLoadManager::CopyStream(stream, copy);
    return copy.ToArray();
}

}  // namespace

void LogUpLoadManager::Describe(TypeBuilder<LogUpLoadManager>& type) {
    using Text = std::string_view;
    type.Constructor<>()
        .StaticProperty("instance", [] { return &instance(); })
        .Method("UpLoadLog", [](LogUpLoadManager& self, Text /*url*/, Text id, Text date, Text log,
                                Text /*keyStr*/) { self.UpLoadLog(id, date, log); })
        .Method("UpLoadInfo", &LogUpLoadManager::UpLoadInfo)
        .StaticMethod("GetNowTime", [] { return GetNowTime(); })
        .StaticMethod("CopyStream", &CopyStream);
}

LogUpLoadManager& LogUpLoadManager::instance() {
    static LogUpLoadManager manager;
    return manager;
}

void LogUpLoadManager::UpLoadLog(std::string_view id, std::string_view date, std::string_view log) {
    if (id.empty() || date.empty() || log.empty()) return;
    try {
        CrashReporter::ReportException(id, date, log);
    } catch (const std::exception&) {
        // Logging this would only bring on another report.
    }
}

void LogUpLoadManager::UpLoadInfo(const std::string& url, WebForm* newForm) {
    if (url.empty()) return;
    Require(newForm).AddField("uuid", PlatformManager::instance().getHardWareUniqueCode());
    Post(url, *newForm, "上报信息接口WWWUpLoadInfo：");
}

void LogUpLoadManager::UpLoad(const std::string& url, const std::string& id, const std::string& date,
                              std::string_view log) {
    WebForm form;
    form.AddField("userId", id);
    form.AddField("phoneInfo", fmt::format("{}|{}-{}", SystemInfo::GetDeviceModel(), SystemInfo::GetDeviceName(),
                                           SystemInfo::GetGraphicsDevice()));
    form.AddField("time", date);
    form.AddField("platform", std::to_string(PlatformManager::instance().loginType()));
    form.AddBinaryData("log", ToBytes(log), fmt::format("{}_{}.log", id, DateTime::Now().ToString("yyyy-MM-dd")));
    Post(url, form, "上报日志接口UpLoad：");
}

std::string LogUpLoadManager::GetNowTime(DateTime utcNow) {
    // In integers: today's ticks are beyond a double's exact range.
    const auto [whole, ticks] = std::div((utcNow - DateTime::UnixEpoch()).Ticks(), TimeSpan::TicksPerMillisecond);
    const int64_t even = whole - whole % 2;
    return std::to_string(even + RoundToInt64(whole % 2 + TimeSpan(ticks).TotalMilliseconds()));
}

void LogUpLoadManager::CopyStream(ByteStream& input, ByteStream& output) {
    if (&input == &output) throw ArgumentError("A stream can't be copied into itself");
    std::array<uint8_t, 2000> buffer;
    for (ByteSpan piece = input.Read(buffer); !piece.empty(); piece = input.Read(buffer)) output.Write(piece);
    output.Flush();
}

ByteArray LogUpLoadManager::compressBytes(ByteSpan bytes) {
    return Zlib::Deflate(bytes);
}

ByteArray LogUpLoadManager::deCompressBytes(ByteSpan bytes) {
    return Zlib::Inflate(bytes);
}

MemoryStream LogUpLoadManager::compressStream(ByteStream& stream) {
    return MemoryStream(compressBytes(ReadToEnd(stream)));
}

MemoryStream LogUpLoadManager::deCompressStream(ByteStream& stream) {
    return MemoryStream(deCompressBytes(ReadToEnd(stream)));
}

}  // namespace zorva
