#pragma once

#include <cstddef>

namespace zorva::testing {

/// Counts the calling thread's heap allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    size_t Count() const;

private:
    size_t start;
};

}  // namespace zorva::testing
