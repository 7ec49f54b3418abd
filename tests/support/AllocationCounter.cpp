#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
thread_local size_t allocatedSize = 0;
}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// The sanitizers bring their own operator new, and call this for each allocation.
extern "C" [[gnu::visibility("default"), gnu::no_sanitize("address", "thread")]] void __sanitizer_malloc_hook(
    const volatile void*, size_t size) {
    ++allocations;
    allocatedSize += size;
}

#else

void* operator new(size_t size) {
    ++allocations;
    allocatedSize += size;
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

AllocationCounter::AllocationCounter() : startCount(allocations), startSize(allocatedSize) {}

size_t AllocationCounter::Count() const {
    return allocations - startCount;
}

size_t AllocationCounter::Size() const {
    return allocatedSize - startSize;
}

}  // namespace zorva::testing
