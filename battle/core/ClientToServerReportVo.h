#pragma once

#include <cstdint>

#include "fixmath/Fix64.h"

namespace zorva::battle {

/// The kinds of player operation, as a report stores them. Those from 100 on appear only in the JSON list.
enum class ClientReportActionType : int16_t {
    GetSum = 1,
    PlayBigSkill = 2,
    Create = 3,
    Remove = 5,
    Touch = 6,
    FinishType = 100,
    FailType = 101,
    FailLine = 102,
    Sun = 103,
};

/// One input of the player, queued in the battle state until the next logic frame runs it.
struct ClientToServerReportVo {
    ClientReportActionType reportType{};
    /// The target; an accepted placement stores the new unit here.
    int32_t guid = -1;
    int32_t baseId = 0;
    Fix64 x{};
    Fix64 y{};
    int16_t teamType = 0;
    /// Set by a placement: the honey spent, and the honey held before.
    int32_t useCount = 0;
    int32_t hasCount = 0;
};

}  // namespace zorva::battle
