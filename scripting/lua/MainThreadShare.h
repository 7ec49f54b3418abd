#pragma once

#include <algorithm>
#include <chrono>

namespace zorva {

/// The one clock of the main thread's time that the host's own work beside the frames takes: handing out the answers
/// and the collector's steps while the reads wait for the heap, together. A stretch of that work may take `share` of
/// the wall clock, counted as share / (1 - share) of the time outside such work since the last stretch ended: so a
/// long stretch does not buy a longer next one, and frames whose own work takes W still come every W / (1 - share)
/// however much waits. Main thread only; one for each script VM, held by its pacer.
class MainThreadShare {
public:
    using Clock = std::chrono::steady_clock;

    /// Half the wall clock: 16 ms of a frame at 30 frames a second, 125 ms at 4, and a frame whose own work takes
    /// 25 ms gets as much again, 50 ms in all (45 ms with the 20 ms a frame of old).
    static inline double share = 0.5;
    /// The longest time outside that a stretch counts, so that a stall does not make the next stretch long.
    static constexpr std::chrono::milliseconds LongestCountedTime{500};

    /// Begins a stretch, and gives when its share of the time is up. The time outside counts as the mean of this gap
    /// and the mean before it: frames of a fixed period would else swing between a long stretch, which leaves a short
    /// gap, and a short one, which leaves a long gap.
    Clock::time_point Begin(Clock::time_point now = Clock::now()) {
        const auto outside = std::clamp<Clock::duration>(now - lastEnd, Clock::duration::zero(), LongestCountedTime);
        meanOutside = (meanOutside + outside) / 2;
        const double counted = std::clamp(share, 0.0, 0.9);
        return now + std::chrono::duration_cast<Clock::duration>(meanOutside * (counted / (1 - counted)));
    }
    /// Ends the stretch that the last Begin began: what follows is the frames' own time.
    void End(Clock::time_point now = Clock::now()) { lastEnd = now; }

private:
    Clock::time_point lastEnd = Clock::now();
    Clock::duration meanOutside{};
};

}  // namespace zorva
