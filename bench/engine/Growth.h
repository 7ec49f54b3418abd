#pragma once

#include <algorithm>
#include <functional>
#include <limits>

namespace zorva::bench {

/// The cost of a frame of 10,000 things against one of 1,000. The sizes take turns and the best of each counts: only
/// the larger scene spills into the cache that other processes share, so a busy moment would count against it alone.
inline double FrameGrowth(const std::function<double(int count)>& frameSeconds) {
    constexpr int Turns = 5;
    double small = std::numeric_limits<double>::infinity();
    double large = small;
    for (int turn = 0; turn < Turns; ++turn) {
        small = std::min(small, frameSeconds(1'000));
        large = std::min(large, frameSeconds(10'000));
    }
    return large / small;
}

}  // namespace zorva::bench
