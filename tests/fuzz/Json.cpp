// JSON text: parsed, written again, through the binary form, and into script tables.
#include "base/Value.h"
#include "core/codecs/JSONBinary.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const bool isBinary = input.Byte() & 1;
    fuzz::Expecting([&] {
        const JSONNode node = isBinary ? json::LoadFromBinaryStream(input.Rest()) : JSONNode::Parse(input.RestText());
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
