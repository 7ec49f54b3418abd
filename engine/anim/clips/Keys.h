#pragma once

#include <algorithm>
#include <span>

#include "base/Errors.h"

namespace zorva::engine {

/// Where a time lies among the ascending times of a track's keys. Outside them the nearest key holds.
struct KeySpan {
    KeySpan(std::span<const float> times, float time) {
        const size_t next = std::ranges::upper_bound(times, time) - times.begin();
        from = next == 0 ? 0 : next - 1;
        to = next == times.size() ? from : next;
        if (from != to) fraction = (time - times[from]) / (times[to] - times[from]);
    }

    /// Throws when there are fewer values than times.
    template <class Values, class Blend>
    auto Sample(const Values& values, Blend blend) const {
        return blend(At(values, from), At(values, to), fraction);
    }

    size_t from = 0;
    size_t to = 0;
    float fraction = 0;
};

}  // namespace zorva::engine
