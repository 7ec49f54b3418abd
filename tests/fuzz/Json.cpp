// JSON text: counted, parsed, written again, through the binary form, and into script tables; and decoded as the
// scripts' helpers decode it, through the tree and through cjson.
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

#include "base/Value.h"
#include "core/codecs/JSONBinary.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/json/JSONCensus.h"
#include "scripting/host/ScriptData.h"
#include "scripting/lua/LuaState.h"
#include "tests/fuzz/support/Input.h"
#include "tests/support/HeapPeak.h"

using namespace zorva;

namespace {

/// A VM that has no scripts, and whose scripts say nothing.
struct NoScripts : ScriptEnvironment {
    BytesPtr ReadScript(std::string_view) override { return nullptr; }
    void ReportError(std::string_view) override {}
    void ReportWarning(std::string_view) override {}
    void ReportMistake(std::string_view) override {}
    void ReportBadModule(std::string_view, std::string_view) override {}
    void Print(std::string_view) override {}
};

/// The VM that decodes with cjson, of the thread that runs the inputs.
///
/// Once the VM's strings fill its table of them, the table doubles, and for a moment takes three times what it took,
/// however few of those strings a decode added: the VM's own growth, as a client's is while it starts, which no count
/// of a text can tell. So the VM keeps 16384 strings of its own, and its table, of 32768, has room for more than the
/// 13 100 new texts that the longest input, of 64 KiB, can hold.
LuaState& Lua() {
    static LuaState& lua = []() -> LuaState& {
        static LuaState made(std::make_shared<NoScripts>());
        made.doString("held = {}; for i = 1, 16384 do held[i] = 'held ' .. i end");
        return made;
    }();
    return lua;
}

/// The most that the heap held above where it stood while `decode` ran, whether it failed or not (a failure is kept
/// in `failure`).
template <class Decode>
size_t PeakOf(Decode&& decode, std::exception_ptr& failure) {
    const testing::HeapPeak peak;
    try {
        decode();
    } catch (...) {
        failure = std::current_exception();
    }
    return peak.Bytes();
}

/// The same on a thread of its own: a thread keeps a few blocks of its last parses for the next, which would take
/// them without the heap growing.
template <class Decode>
size_t PeakOnAThreadOf(Decode&& decode, std::exception_ptr& failure) {
    size_t peak = 0;
    std::thread([&] { peak = PeakOf(decode, failure); }).join();
    return peak;
}

/// What the text is counted to build with this decoder, or nothing when it is refused before anything is built.
std::optional<size_t> Admitted(std::string_view text, ScriptData::Decoder decoder) {
    try {
        return ScriptData::RequireDecodable(text, decoder);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

/// Traps when a decode held more at its peak than was counted for it, and first says by how much.
void RequireWithin(size_t peak, size_t counted, const char* decode) {
    if (peak <= counted) return;
    std::fprintf(stderr, "%s held %zu bytes at its peak, above its count of %zu\n", decode, peak, counted);
    __builtin_trap();
}

/// Rethrows what is not an error of ours, which is a finding.
void RethrowUnexpected(const std::exception_ptr& failure) {
    fuzz::Expecting([&] {
        if (failure) std::rethrow_exception(failure);
    });
}

/// What is counted before a decode must not fall short of the most that the decode holds, whatever the text and
/// whether it decodes or not: the parse alone, the scripts' decode through the tree, and cjson's in its VM. Gives the
/// parse, or its failure in `failure`.
JSONNode ParseAndDecode(std::string_view text, bool isLongToString, std::exception_ptr& failure) {
    JSONNode node;
    const size_t parsed = JSONCensus::Of(text).TreeBytes(text.size());
    RequireWithin(PeakOnAThreadOf([&] { node = JSONNode::Parse(text); }, failure), parsed, "The parse");

    using enum ScriptData::Decoder;
    if (const std::optional<size_t> counted = Admitted(text, isLongToString ? TreeLongsAsText : Tree)) {
        Value result;
        std::exception_ptr decodeFailure;
        const auto decode = [&] { ScriptData::DecodeWithTree(text, result, isLongToString); };
        RequireWithin(PeakOnAThreadOf(decode, decodeFailure), *counted, "The tree's decode");
        RethrowUnexpected(decodeFailure);
    }
    // The VM's garbage from the inputs before is gone before its peak begins.
    if (const std::optional<size_t> counted = Admitted(text, CJson)) {
        LuaState& lua = Lua();
        lua.doString("collectgarbage()");
        Value result;
        std::exception_ptr decodeFailure;
        RequireWithin(PeakOf([&] { result = lua.DecodeJson(text); }, decodeFailure), *counted, "cjson's decode");
        RethrowUnexpected(decodeFailure);
    }
    return node;
}

}  // namespace

// Before the first input: what the VM, and the first decodes that end and that fail, make once is made now.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const std::string_view text : {"[1,{\"a\":\"b\"}]", "[", "{1}"}) {
        std::exception_ptr failure;
        ParseAndDecode(text, true, failure);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t mode = input.Byte();
    const bool isBinary = mode & 1;
    fuzz::Expecting([&] {
        JSONNode node;
        if (isBinary) {
            node = json::LoadFromBinaryStream(input.Rest());
        } else {
            JSONNode::allowLineComments = !(mode & 2);
            std::exception_ptr failure;
            node = ParseAndDecode(input.RestText(), mode & 4, failure);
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
