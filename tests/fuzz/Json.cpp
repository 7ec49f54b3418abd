// JSON text: counted, parsed, written again, through the binary form, and into script tables.
#include <sanitizer/allocator_interface.h>

#include <algorithm>

#include "base/Value.h"
#include "core/codecs/JSONBinary.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/json/JSONCensus.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

namespace {

// What the heap holds, and the most it held since the last reset, in the bytes asked for.
size_t heldBytes = 0;
size_t peakBytes = 0;

void CountAllocation(const volatile void*, size_t size) {
    heldBytes += size;
    peakBytes = std::max(peakBytes, heldBytes);
}

void CountFree(const volatile void* memory) {
    heldBytes -= __sanitizer_get_allocated_size(const_cast<const void*>(memory));
}

/// The most that the heap held above where it stood while `parse` ran.
template <class Parse>
size_t PeakOf(Parse&& parse) {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountFree) != 0;
    if (!installed) __builtin_trap();
    const size_t before = heldBytes;
    peakBytes = heldBytes;
    parse();
    return peakBytes - before;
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
            try {
                if (PeakOf([&] { node = JSONNode::Parse(text); }) > counted) __builtin_trap();
            } catch (...) {
                JSONNode::allowLineComments = true;
                throw;
            }
            JSONNode::allowLineComments = true;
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
