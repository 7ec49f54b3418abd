#include "platform/native/NativeServices.h"

#include "base/TypeBuilder.h"
#include "platform/PlatformHost.h"
#include "platform/PlatformManager.h"
#include "platform/native/NativeSide.h"

namespace zorva {
namespace {

template <class... Natives>
void Call(const char* service, std::string_view function, const Natives&... arguments) {
    CallIfPresent(NativeSide::Current().FindClass(service), function, arguments...);
}

}  // namespace

void CrashReporter::Start(std::string_view appId) {
    const char* reporter = NativeClassName::CrashReporter;
    const std::string version = PlatformHost::Current().curVersionTime();
    const std::string& user = PlatformManager::instance().getHardWareUniqueCode();
    Call(reporter, "SetDebugMode", false);
    Call(reporter, "SetQuitsAfterReport", false);
    Call(reporter, "Configure", /*channel=*/"", version, user, /*delay=*/0);
    Call(reporter, "SetAppVersion", version);
    Call(reporter, "SetReportLevel", "Error");
    Call(reporter, "Initialize", appId);
}

void CrashReporter::EnableExceptionHandler() {
    Call(NativeClassName::CrashReporter, "EnableExceptionHandler");
}

void CrashReporter::AddSceneData(std::string_view key, std::string_view value) {
    Call(NativeClassName::CrashReporter, "AddSceneData", key, value);
}

void CrashReporter::ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) {
    Call(NativeClassName::CrashReporter, "ReportException", name, message, stackTrace);
}

void PushService::Describe(TypeBuilder<PushService>& type) {
    type.Constant("ReceiverName", ReceiverName)
        .StaticMethod("Initialize", &Initialize)
        .StaticMethod("BindAlias", &BindAlias)
        .StaticMethod("UnbindAlias", &UnbindAlias);
}

void PushService::Initialize(std::string_view receiverName) {
    Call(NativeClassName::Push, "Initialize", receiverName);
}

void PushService::BindAlias(std::string_view alias) {
    Call(NativeClassName::Push, BindAliasActionType::BIND_ALIAS, alias);
}

void PushService::UnbindAlias(std::string_view alias) {
    Call(NativeClassName::Push, BindAliasActionType::UNBIND_ALIAS, alias);
}

void Analytics::CustomEvent(std::string_view name, const Table& values) {
    Call(NativeClassName::Analytics, "CustomEvent", name, std::make_shared<Table>(values));
}

}  // namespace zorva
