#pragma once

#include <fmt/core.h>

#include <atomic>

#include "battle/core/BattleHost.h"

namespace zorva::battle {

/// The battle's log; lines go to the host of the current battle. Formatting is skipped while a level is off, but the
/// arguments are always evaluated.
class TDBattleLog {
public:
    /// Switches `Log` and `Info` for the whole process. The verifier clears it.
    static inline std::atomic<bool> enble = true;

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (enble) Write(BattleLogLevel::Normal, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (enble) Write(BattleLogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(BattleLogLevel::Warning, format, fmt::make_format_args(args...));
    }
    /// Written as a warning too: a fault inside a battle is not an error of the application.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(BattleLogLevel::Warning, format, fmt::make_format_args(args...));
    }

private:
    static void Write(BattleLogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace zorva::battle
