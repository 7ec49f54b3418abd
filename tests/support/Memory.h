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

    /// False under the race checker, whose shadow memory grows with every byte that the process touches, so that a
    /// bound on the growth says nothing there.
#if defined(__SANITIZE_THREAD__)
    static constexpr bool IsTheProgramsOwn = false;
#else
    static constexpr bool IsTheProgramsOwn = true;
#endif

    /// False under either checker: the address checker also pads every block and keeps freed ones for a while, so that
    /// a bound in bytes for each record, or on the peak of large blocks, says nothing there either.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    static constexpr bool IsPlainHeap = false;
#else
    static constexpr bool IsPlainHeap = true;
#endif

private:
    size_t start;
    /// The highest peak read so far. The kernel's figure is summed from counters that each processor keeps, and may
    /// read a few pages below what an earlier read gave once memory has been given back.
    mutable size_t highest = 0;
};

}  // namespace zorva::testing
