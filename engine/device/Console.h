#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/Notification.h"

namespace zorva::engine {

enum class LogType { Error, Warning, Log, Exception };

/// The console log: plain lines go to the standard output, the rest to the standard error. Any thread may log.
class Console {
public:
    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    /// `where` names what was running, such as "GameStart.Update".
    static void LogException(const std::exception& error, std::string_view where = {});
    static void Write(LogType type, std::string_view message);

    /// Raised on the main thread only: at once for its own messages, at the next frame for those of other threads.
    /// What a listener logs itself is printed but not raised.
    static Notification<std::string_view, LogType>& MessageReceived();

    /// Raises the messages that other threads have logged. The engine does this every frame.
    static void DeliverPending();
};

/// Runs `work`. An error that it throws is logged and goes no further.
template <class Work>
void RunGuarded(std::string_view where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Console::LogException(error, where);
    }
}

}  // namespace zorva::engine
