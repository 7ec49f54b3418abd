#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers bring their own operator new, and call this for each allocation.
extern "C" [[gnu::visibility("default"), gnu::no_sanitize("address", "thread")]] void __sanitizer_malloc_hook(
    const volatile void*, size_t) {
    ++allocations;
}

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

namespace zorva::testing {

AllocationCounter::AllocationCounter() : start(allocations) {}

size_t AllocationCounter::Count() const {
    return allocations - start;
}

}  // namespace zorva::testing
