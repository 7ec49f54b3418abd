#pragma once

#include <string_view>

namespace zorva {

/// The core's way to the console. Lines go to the standard streams until the start-up code hands in the engine's
/// console as the sink. Any thread may write.
class ConsoleLog {
public:
    enum class Level { Plain, Warning, Error };
    using Sink = void (*)(Level level, std::string_view line);

    static void Log(std::string_view line) { Write(Level::Plain, line); }
    static void LogWarning(std::string_view line) { Write(Level::Warning, line); }
    static void LogError(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    /// Null restores the standard streams.
    static void SetSink(Sink sink);
};

}  // namespace zorva
