#pragma once

#include <cstddef>

// Under either checker, which clang tells by its features only.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define ZORVA_CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZORVA_CHECKED_HEAP 1
#endif
#endif

namespace zorva::testing {

/// The most that the heap held above where it stood when this was made, counted block by block as the program and its
/// libraries (the script VM, its JSON module) allocate and free, in the bytes that each block takes in the heap. Only
/// one at a time; the heap of every thread counts.
///
/// A program that uses it counts every allocation from its start. Under either checker the checker's heap tells only
/// the bytes asked for, which is less than a block takes, so that a bound checked there is weaker.
class HeapPeak {
public:
    HeapPeak();
    ~HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;

    size_t Bytes() const;

#ifdef ZORVA_CHECKED_HEAP
    static constexpr bool IsBlockExact = false;
#else
    static constexpr bool IsBlockExact = true;
#endif

private:
    long long start;
};

}  // namespace zorva::testing
