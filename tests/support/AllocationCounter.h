#pragma once

#include <cstddef>

namespace zorva::testing {

/// Counts the calling thread's allocations by operator new, of the program and its libraries, from its construction on.
///
/// A counter that expects none prints where the first few it counts came from, on standard error, so that one which
/// comes only now and then can be traced from the log of the run that saw it.
class AllocationCounter {
public:
    enum class Expects { None, Some };

    explicit AllocationCounter(Expects expects = Expects::None);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t Count() const;
    /// The bytes asked for, whether or not they have been freed since.
    size_t Size() const;

private:
    size_t startCount;
    size_t startSize;
    int outerShown;
};

}  // namespace zorva::testing
