#pragma once

#include <cstddef>

namespace zorva::testing {

/// Counts the calling thread's heap allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    size_t Count() const;
    /// The bytes asked for, whether or not they have been freed since.
    size_t Size() const;

private:
    size_t startCount;
    size_t startSize;
};

}  // namespace zorva::testing
