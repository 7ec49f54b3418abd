#pragma once

#include "base/Value.h"

// The third-party services of the native side. A call to one that is absent does nothing, and on the desktop each call
// is a line in the console log.
namespace zorva {

/// Reports crashes and handled errors to the crash service.
struct CrashReporter {
    /// Configures it with the resource version and the device id, and starts it.
    static void Start(std::string_view appId);
    /// From now on errors in the console log are reported.
    static void EnableExceptionHandler();
    /// A note that goes with every later report.
    static void AddSceneData(std::string_view key, std::string_view value);
    /// Reports an error that was handled.
    static void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace);
};

/// Registers the device for pushed messages and binds it to an alias.
struct PushService {
    static void Describe(TypeBuilder<PushService>& type);

    /// The scene object whose script components get the service's messages.
    static constexpr char ReceiverName[] = "PushReceiver";

    static void Initialize(std::string_view receiverName);
    static void BindAlias(std::string_view alias);
    static void UnbindAlias(std::string_view alias);
};

/// The kinds of answer to the push service's alias calls.
struct BindAliasActionType {
    static constexpr char BIND_ALIAS[] = "bindAlias";
    static constexpr char UNBIND_ALIAS[] = "unbindAlias";
};

/// Sends named events with their values to the analytics service.
struct Analytics {
    static void CustomEvent(std::string_view name, const Table& values);
};

}  // namespace zorva
