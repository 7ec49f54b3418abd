#include "scripting/lua/CollectorPacer.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <ranges>
#include <thread>

#include "scripting/lua/LuaState.h"

namespace zorva {
namespace {

/// Gives the pages that the C library's allocator holds free back to the system, which takes some 10 to 15 ms for
/// 70 MiB and so runs on a thread of its own. That holds the allocator's lock all the while, though: an allocation of
/// the main thread that its thread's cache cannot serve waits for the end, the longer the more free blocks lie among
/// live ones (some 140 ms for two million). Once at a time, for the process's one allocator: a call while one runs
/// does nothing.
void GiveBackFreePages() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return;  // A checker's own allocator holds the heap, and the leak checker stops every thread at the end.
#endif
    static std::atomic<bool> isRunning = false;
    static std::jthread giving;
    if (isRunning.exchange(true)) return;
    giving = std::jthread([] {
        malloc_trim(0);
        isRunning = false;
    });
}

}  // namespace

CollectorPacer::CollectorPacer(LuaState& lua) : lua(lua), cyclesSeen(lua.CyclesEnded()), kept(lua.HeapBytes()) {}

size_t CollectorPacer::Goal(size_t headroom) const {
    const size_t pause = static_cast<size_t>(std::max(lua.CollectorPause(), 100));
    return kept / 100 * pause + headroom;
}

void CollectorPacer::CountCycles() {
    const uint64_t ended = lua.CyclesEnded() - cyclesSeen;
    if (ended == 0) return;
    cyclesSeen += ended;
    const auto shift = static_cast<ptrdiff_t>(std::min<uint64_t>(ended, std::size(letGoByCycle)));
    std::shift_right(std::begin(letGoByCycle), std::end(letGoByCycle), shift);
    std::fill_n(std::begin(letGoByCycle), shift, 0);
    const size_t atEnd = lua.HeapAtCycleEnd();
    kept = atEnd - std::min(atEnd, UncollectedBytes());
}

bool CollectorPacer::IsUnderResumeGoal(const Wait& wait) {
    CountCycles();
    return lua.HeapBytes() + wait.pendingBytes <= ResumeGoal(wait.headroom);
}

void CollectorPacer::Step(size_t letGoBytes, const std::optional<Wait>& wait) {
    using namespace std::chrono;
    CountCycles();
    letGoByCycle[0] += letGoBytes;
    letGoSinceOwed += letGoBytes;
    const auto now = steady_clock::now();
    const bool isWaited = wait && !IsUnderResumeGoal(*wait);
    if (letGoSinceOwed >= LargeLetGoBytes || (isWaited && !lua.IsCollectorOwed())) {
        letGoSinceOwed = 0;
        lua.OweCycles();
    }
    // While the reads wait, what is left of the main thread's share, whose clock counts only the time outside it.
    const bool isOwnStretch = isWaited && !wait->until;
    const steady_clock::time_point until =
        isWaited ? std::max(now + collectTimePerFrame, isOwnStretch ? hostTime.Begin(now) : *wait->until)
                 : now + collectTimePerFrame;
    const size_t held = lua.HeapBytes();
    const uint64_t endedBefore = lua.CyclesEnded();
    // While the reads wait, cycles go on being owed until the heap is under the goal or the time is up.
    bool isOwedEnded = false;
    do {
        if (isWaited && !lua.IsCollectorOwed()) lua.OweCycles();
        isOwedEnded |=
            isWaited ? lua.StepCollector(until, [&] { return IsUnderResumeGoal(*wait); }) : lua.StepCollector(until);
    } while (isWaited && steady_clock::now() < until && !IsUnderResumeGoal(*wait));
    // What the steps freed counts off what was let go of, the oldest first: the sweep that frees an answer's tables
    // may come a cycle before the count would say.
    size_t freed = held - std::min(held, lua.HeapBytes());
    freedSinceGiveBack += freed;
    for (size_t& letGo : std::views::reverse(letGoByCycle)) {
        const size_t counted = std::min(letGo, freed);
        letGo -= counted;
        freed -= counted;
    }
    const bool isCycleEnded = lua.CyclesEnded() != endedBefore;
    CountCycles();
    // The pages go back once the owed cycles are over, and at the end of each before that which freed much: what
    // the first of them frees need not wait for the last.
    if (isOwedEnded || (isCycleEnded && freedSinceGiveBack >= LargeLetGoBytes)) {
        freedSinceGiveBack = 0;
        GiveBackFreePages();
    }
    if (isOwnStretch) hostTime.End();
}

}  // namespace zorva
