#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "scripting/lua/MainThreadShare.h"

namespace zorva {

class LuaState;

/// Paces the host's steps of the script VM's incremental collector, and sets the goal of the heap past which what the
/// host reads waits for the collector. One for each VM, owned by its LuaState; main thread only.
///
/// The goal is what the scripts keep, as the last cycle's end shows it, times the VM's own pause, plus a headroom that
/// the caller gives: the VM lets its heap grow that far before a cycle of its own begins, so below the goal waiting
/// would buy nothing. Past it the collector takes a share of the main thread's wall-clock time until the heap is back
/// under the goal, or a cycle's end has shown that the scripts keep more. What it did is measured, not assumed: the
/// heap's bytes and the ends of cycles.
class CollectorPacer {
public:
    explicit CollectorPacer(LuaState& lua);

    /// What waits to be built on the heap while the reads wait for it, and the headroom of the goal.
    struct Wait {
        size_t pendingBytes = 0;
        size_t headroom = 0;
        /// Until when the collector may go on: the end of the caller's stretch of HostTime. Unset, the step is a
        /// stretch of its own.
        std::optional<MainThreadShare::Clock::time_point> until;
    };
    /// Once a frame, with what decoding built of the tables that the frame let go of. Once those add up to
    /// LargeLetGoBytes, the collector frees them in steps over the frames that follow, collectTimePerFrame in each, and
    /// the allocator's free pages go back to the system at the end of each cycle that freed LargeLetGoBytes or more,
    /// and once the owed cycles are over: else they would wait for a cycle that begins only when the heap has grown by
    /// the VM's pause, which an idle client never reaches. With a `wait`, the collector takes what is left of the main
    /// thread's share (HostTime) instead, at least collectTimePerFrame, until the heap and what is pending are under
    /// ResumeGoal.
    void Step(size_t letGoBytes, const std::optional<Wait>& wait = std::nullopt);

    /// What the heap may hold, with what waits to be built on it, before the reads wait.
    size_t Goal(size_t headroom) const;
    /// Where reads that waited go on: half the headroom below the goal, so that they do not stop and start each pass.
    size_t ResumeGoal(size_t headroom) const { return Goal(headroom) - headroom / 2; }
    /// What the scripts keep as far as the last cycle's end shows: what the heap held then, less what had been let go
    /// of that the collector may not have freed.
    size_t KeptBytes() const { return kept; }
    /// What was let go of since the end of the second cycle before the last. A cycle frees only what nothing held when
    /// it began, and an answer's tables are held for one cycle more by the answer object that its handler got, until
    /// a cycle has run that object's finaliser: so the first cycle may have marked them, the second may only run that
    /// finaliser, and the third frees them. What the host's steps freed counts off it, the oldest first.
    size_t UncollectedBytes() const { return letGoByCycle[0] + letGoByCycle[1] + letGoByCycle[2]; }

    /// A list of records of about 1.5 MB builds as much.
    static constexpr size_t LargeLetGoBytes = size_t{16} << 20;
    /// The collector's time in a frame while nothing waits for it, however large the heap is.
    static inline std::chrono::microseconds collectTimePerFrame{3000};

    /// The clock of the main thread's time that the host's work beside the frames takes, the hand-out's and the
    /// collector's together.
    MainThreadShare& HostTime() { return hostTime; }

private:
    /// Moves what was let go of on by the cycles that have ended since it last looked, and notes what is kept.
    void CountCycles();
    bool IsUnderResumeGoal(const Wait& wait);

    LuaState& lua;
    uint64_t cyclesSeen;
    size_t kept;
    /// What was let go of since cycles were last owed.
    size_t letGoSinceOwed = 0;
    /// What was let go of since the last cycle ended, during the last, and during the one before it.
    size_t letGoByCycle[3] = {};
    /// What the steps freed since the allocator's free pages last went back to the system.
    size_t freedSinceGiveBack = 0;
    MainThreadShare hostTime;
};

}  // namespace zorva
