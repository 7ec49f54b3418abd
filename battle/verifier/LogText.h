#pragma once

#include <fmt/core.h>

#include <cstdlib>
#include <string>

#include "base/DateTime.h"

// How the server's log lines write times and levels.
namespace zorva::battle {

inline std::string TimeText() {
    return DateTime::Now().ToString("yy:MM:dd:HH:mm:ss:ff");
}

/// At least five digits, not counting a sign.
inline std::string LevelText(int32_t levelId) {
    return fmt::format("{}{:05}", levelId < 0 ? "-" : "", std::abs(int64_t{levelId}));
}

}  // namespace zorva::battle
