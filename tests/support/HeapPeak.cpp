#include "tests/support/HeapPeak.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

namespace {

// What the heap holds, and the most it has held since the last peak began. Signed: blocks freed during a count that
// were allocated before it take the count below where it began.
std::atomic<long long> held{0};
std::atomic<long long> peak{0};

void Add(long long bytes) {
    const long long now = held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    long long highest = peak.load(std::memory_order_relaxed);
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
}

void Remove(long long bytes) {
    held.fetch_sub(bytes, std::memory_order_relaxed);
}

}  // namespace

#ifdef ZORVA_CHECKED_HEAP

// The checkers bring their own heap, which calls hooks for each block and tells the size asked for.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* memory);

namespace {

void Install() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t size) { Add(static_cast<long long>(size)); },
        [](const volatile void* memory) {
            if (memory) Remove(static_cast<long long>(__sanitizer_get_allocated_size(memory)));
        });
    if (!installed) __builtin_trap();
}

}  // namespace

#else

// The C library's own allocator under its other names, which these stand before, so that every block of the program
// and its libraries is counted as it comes and goes.
extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* memory);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

/// What a block takes in the heap: what it may use and the head before it.
long long BlockBytes(void* memory) {
    return memory ? static_cast<long long>(malloc_usable_size(memory) + sizeof(size_t)) : 0;
}

void* Counted(void* memory) {
    if (memory) Add(BlockBytes(memory));
    return memory;
}

void Install() {}

}  // namespace

extern "C" {

void* malloc(size_t size) {
    return Counted(__libc_malloc(size));
}

void free(void* memory) {
    if (!memory) return;
    Remove(BlockBytes(memory));
    __libc_free(memory);
}

void* calloc(size_t count, size_t size) {
    return Counted(__libc_calloc(count, size));
}

void* realloc(void* memory, size_t size) {
    const long long before = BlockBytes(memory);
    void* moved = __libc_realloc(memory, size);
    // A failure keeps the block; a size of 0 frees it.
    if (moved || size == 0) Remove(before);
    return Counted(moved);
}

void* memalign(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size) {
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = Counted(__libc_memalign(alignment, size));
    if (!block) return ENOMEM;
    *memory = block;
    return 0;
}

void* valloc(size_t size) {
    return Counted(__libc_memalign(4096, size));
}

void* pvalloc(size_t size) {
    return Counted(__libc_memalign(4096, (size + 4095) & ~size_t{4095}));
}

}  // extern "C"

#endif

namespace zorva::testing {

HeapPeak::HeapPeak() {
    Install();
    start = held.load(std::memory_order_relaxed);
    peak.store(start, std::memory_order_relaxed);
}

HeapPeak::~HeapPeak() = default;

size_t HeapPeak::Bytes() const {
    return static_cast<size_t>(std::max(0LL, peak.load(std::memory_order_relaxed) - start));
}

}  // namespace zorva::testing
