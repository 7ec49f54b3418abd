// JSON text: counted, parsed, written again, through the binary form, and into script tables.
#include "base/Value.h"
#include "core/codecs/JSONBinary.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/json/JSONCensus.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

namespace {

size_t ContainersIn(const JSONNode& node) {
    if (!node.IsArray() && !node.IsObject()) return 0;
    size_t count = 1;
    for (const JSONNode& child : node.Values()) count += ContainersIn(child);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const bool isBinary = input.Byte() & 1;
    fuzz::Expecting([&] {
        const JSONNode node = isBinary ? json::LoadFromBinaryStream(input.Rest()) : JSONNode::Parse(input.RestText());
        if (!isBinary) {
            // What is counted before a parse must not fall short of what the parse builds.
            const JSONCensus census = JSONCensus::Of(input.RestText());
            if (ContainersIn(node) > census.arrays + census.objects) __builtin_trap();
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
