#pragma once

#include "base/Value.h"

namespace zorva {

class JSONNode;
class LuaManager;
struct JSONCensus;

/// Moves data between text, JSON, Lua tables and native containers. Scripts find these in LuaManager.
struct ScriptData {
    static void Describe(TypeBuilder<LuaManager>& type);

    /// JSON as native tables, lists and scalars; a fraction is truncated. An error is logged, and gives what was read
    /// so far.
    static Value GetJsonData(std::string_view srcString);
    /// Decodes a text with the tree into `result`: the root's scalar, or a new table or list filled from it by
    /// SamePropertyObjectUtil. Throws past the bound of RequireDecodable, or for a text that does not parse; what was
    /// filled by then stays.
    static void DecodeWithTree(std::string_view text, Value& result, bool isLongToString);
    /// What the root of a JSON text becomes, before anything is copied into it.
    static Value ScalarOrEmptyContainer(const JSONNode& node);
    /// JSON through the main table's "ParseJsonByCJson".
    static Value GetLuaJsonData(std::string_view srcString);

    // JSON as Lua values, through cjson. Malformed text is logged and gives absent.
    static Value StringToCJson(std::string_view valueString);
    /// Of the first `len` bytes. `destion` and `cmd` only label the error.
    static Value ByteToCJson(ByteSpan valueByte, int len, int destion, int cmd);
    /// The same for an answer whose decoding the connection has counted and bounded as it read it, as
    /// RequireDecodable would, so that it is not counted twice.
    static Value CountedByteToCJson(ByteSpan valueByte, int len, int destion, int cmd);

    /// The most that cjson builds in the script VM as it decodes a text of `textSize` bytes with this census: the text
    /// itself and the decoder's buffer while it decodes, each table with the array and hash parts that it grows to
    /// (twice what it holds at most), each text and each key that the VM does not hold already, the stack, and what
    /// the C library's allocator adds to each block.
    static size_t DecodedBytes(size_t textSize, const JSONCensus& census);
    /// What a cjson decode that fails holds besides what it built: its message, of some 90 bytes at most, as the VM
    /// formats it and as the error that carries it out holds it twice, and that error.
    static constexpr size_t CJsonErrorBytes = 768;
    /// The most that decoding a text of `textSize` bytes with this census through the tree holds at once: the text, and
    /// then the parse, or the tree it leaves and the tables and lists copied from that (see
    /// SamePropertyObjectUtil::CopiedBytes), whichever is more.
    static size_t TreeDecodedBytes(size_t textSize, const JSONCensus& census, bool isLongToString);

    /// The longest JSON text that may come from outside: that of the longest answer. The client sets it from the
    /// network's limits.
    static inline size_t maxTextBytes = size_t{64} << 20;
    /// What decoding an honest text builds for each of its bytes, at most. Through cjson a list of records counts 11,
    /// its text and the decoder's buffer included, and one of empty tables 41; through the tree, 21 and 97.
    static constexpr size_t TablesPerTextByte = 12, TreePerTextByte = 27;
    /// cjson, the tree, and the tree for a copy that keeps numbers beyond 32 bits as their text.
    enum class Decoder { CJson, Tree, TreeLongsAsText };
    /// What decoding `text` holds at most, counted before anything is built, whether it decodes or fails: the VM's
    /// tables or the error for cjson, and for the tree the tree and the tables made of it. Every decode of a text that
    /// may come from outside passes here. Throws FormatError past what an honest text of maxTextBytes builds so.
    static size_t RequireDecodable(std::string_view text, Decoder decoder);

    /// A script's number as an int64 when it is whole, else as a double. Throws for NaN and beyond 64 bits.
    static Value NarrowNumber(double number);
};

}  // namespace zorva
