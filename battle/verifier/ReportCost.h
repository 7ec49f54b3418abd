#pragma once

#include <cstdint>

#include "base/Text.h"

namespace zorva::battle {

/// The memory that verifying a report takes, from its bytes alone: the bytes, what the replay builds from the counts
/// that the report declares (as far as its bytes can hold them), and what every replay takes. The listener admits
/// requests by it.
namespace ReportCost {

/// What one verification takes whatever its report: the battle and its tables in use, the pools, the trace, the
/// request's header and "Ext" as JSON, the reply and the booking. Measured on the sample's recorded reports, 60 of them
/// at once on 15 workers, each peaks under 1 MiB, and an "Ext" of 64 KiB adds 0.3 MiB; this leaves room.
inline constexpr uint64_t Replay = uint64_t{4} << 20;

/// What an honest report of this many bytes takes beside `Replay`: its bytes, and what its operations make, which is
/// under three and a half bytes for each of their bytes (a placement of 23 makes 80).
uint64_t Reading(uint64_t length);
/// What this report takes, at most.
uint64_t Of(ByteSpan report);

}  // namespace ReportCost

}  // namespace zorva::battle
