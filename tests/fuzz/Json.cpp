// JSON text: counted, parsed, written again, through the binary form, and into script tables.
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <thread>

#include "base/Value.h"
#include "core/codecs/JSONBinary.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/json/JSONCensus.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

namespace {

// What the heap holds, and the most it held since the last reset, in the bytes of its blocks. Signed: under a checker
// the count begins late, and the blocks freed after that which were allocated before take it below zero.
int64_t heldBytes = 0;
int64_t peakBytes = 0;

void CountAllocation(size_t size) {
    heldBytes += static_cast<int64_t>(size);
    peakBytes = std::max(peakBytes, heldBytes);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CHECKED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CHECKED_HEAP 1
#endif
#endif

#ifdef CHECKED_HEAP

// The checkers bring their own heap, which calls hooks for each block and tells a block's size.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* memory);

namespace {

void CountHeld() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t size) { CountAllocation(size); },
        [](const volatile void* memory) { heldBytes -= static_cast<int64_t>(__sanitizer_get_allocated_size(memory)); });
    if (!installed) __builtin_trap();
}

}  // namespace

#else

void* operator new(size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    CountAllocation(malloc_usable_size(memory));
    return memory;
}

void operator delete(void* memory) noexcept {
    if (memory) heldBytes -= static_cast<int64_t>(malloc_usable_size(memory));
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

namespace {

void CountHeld() {}

}  // namespace

#endif

namespace {

/// The most that the heap held above where it stood while `parse` ran, whether it failed or not (a failure is kept in
/// `failure`). On a thread of its own: a thread keeps a few blocks of its last parses for the next, which would take
/// them without the heap growing.
template <class Parse>
size_t PeakOf(Parse&& parse, std::exception_ptr& failure) {
    size_t peak = 0;
    std::thread([&] {
        CountHeld();
        const int64_t before = heldBytes;
        peakBytes = heldBytes;
        try {
            parse();
        } catch (...) {
            failure = std::current_exception();
        }
        peak = static_cast<size_t>(peakBytes - before);
    }).join();
    return peak;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t mode = input.Byte();
    const bool isBinary = mode & 1;
    fuzz::Expecting([&] {
        JSONNode node;
        if (isBinary) {
            node = json::LoadFromBinaryStream(input.Rest());
        } else {
            // What is counted before a parse must not fall short of the most that the parse holds, whatever the text
            // and whether line comments are taken or not.
            JSONNode::allowLineComments = !(mode & 2);
            const std::string_view text = input.RestText();
            const size_t counted = JSONCensus::Of(text).TreeBytes(text.size());
            std::exception_ptr failure;
            if (PeakOf([&] { node = JSONNode::Parse(text); }, failure) > counted) __builtin_trap();
            JSONNode::allowLineComments = true;
            if (failure) std::rethrow_exception(failure);
        }
        if (node == nullptr) return;
        const std::string text = node.ToString();
        node.ToString(2);
        JSONNode::Parse(text);
        json::LoadFromBinaryStream(json::SaveToBinaryStream(node));
        const auto table = std::make_shared<Table>();
        SamePropertyObjectUtil::CopyJsonToHashtable(node, table, true);
        SamePropertyObjectUtil::CopyObjToJson(Value(table)).ToString();
    });
    return 0;
}
