#pragma once

#include <cstddef>

namespace zorva::testing {

/// The resident size of this process now.
size_t ResidentBytes();

/// How far the resident size has risen above where it stood when this was made, at its highest. Only one at a time.
class PeakGrowth {
public:
    PeakGrowth();
    size_t Bytes() const;

private:
    size_t start;
};

}  // namespace zorva::testing
