#pragma once

#include <cstddef>

namespace zorva::net {

/// Deployment settings of the network layer.
struct NetSettings {
    static constexpr size_t DefaultMaxInflatedBytes = size_t{64} << 20;

    /// The most that a compressed answer, or a compressed text that a script has decoded, may inflate to. A peer
    /// could otherwise make a few kilobytes fill the memory.
    static inline size_t maxInflatedBytes = DefaultMaxInflatedBytes;
};

}  // namespace zorva::net
