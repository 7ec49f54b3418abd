#include "tests/support/AllocationCounter.h"

#include <unistd.h>

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZORVA_SANITIZED 1
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#else
#include <execinfo.h>
#endif

namespace {

/// How many allocations a counter that expects none shows the stack of.
constexpr int MostShown = 3;

thread_local size_t allocations = 0;
thread_local size_t allocatedSize = 0;
/// Of the innermost counter on this thread.
thread_local int stillShown = 0;
thread_local bool isShowing = false;

void Note(const char* text) {
    for (size_t length = __builtin_strlen(text); length > 0;) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

// Writes without allocating, and what its stack walk allocates is not shown again.
void Count(size_t size) {
    ++allocations;
    allocatedSize += size;
    if (stillShown == 0 || isShowing) return;
    --stillShown;
    isShowing = true;
    Note("An allocation that the counter expected none of, from:\n");
#ifdef ZORVA_SANITIZED
    __sanitizer_print_stack_trace();
#else
    void* frames[48];
    backtrace_symbols_fd(frames, backtrace(frames, 48), STDERR_FILENO);
#endif
    isShowing = false;
}

}  // namespace

#ifdef ZORVA_SANITIZED

// The sanitizers bring their own operator new, which these come before and hand on to, so that their checks of each
// block hold. Their malloc hook is not used: it sees the C runtime's own blocks too, such as those the unwinder takes
// to sort the tables of code that the script VM has just compiled, the first time an exception passes through it.
namespace {

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void* operator new(size_t size) {
    static const auto next = Next<void* (*)(size_t)>("_Znwm");
    Count(size);
    return next(size);
}

void* operator new[](size_t size) {
    static const auto next = Next<void* (*)(size_t)>("_Znam");
    Count(size);
    return next(size);
}

void* operator new(size_t size, const std::nothrow_t& tag) noexcept {
    static const auto next = Next<void* (*)(size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
    Count(size);
    return next(size, tag);
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    static const auto next = Next<void* (*)(size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    Count(size);
    return next(size, tag);
}

#else

// The library's other forms of new call this one.
void* operator new(size_t size) {
    Count(size);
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

AllocationCounter::AllocationCounter(Expects expects)
    : startCount(allocations), startSize(allocatedSize), outerShown(stillShown) {
    stillShown = expects == Expects::None ? MostShown : 0;
}

AllocationCounter::~AllocationCounter() {
    stillShown = outerShown;
}

size_t AllocationCounter::Count() const {
    return allocations - startCount;
}

size_t AllocationCounter::Size() const {
    return allocatedSize - startSize;
}

}  // namespace zorva::testing
