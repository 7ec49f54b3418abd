#pragma once

#include <chrono>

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

    /// Called once a frame with what decoding built of the tables that the frame let go of. Once those add up to
    /// LargeDecodedBytes, the incremental collector frees them in steps over the frames that follow, at most
    /// collectTimePerFrame in each however large the heap is, and the allocator's free pages go back to the system at
    /// the end of each cycle that freed LargeDecodedBytes or more, and once the owed cycles are over. Else they would
    /// wait for a cycle that begins only when the heap has grown by half of what it held with them, which an idle
    /// client never reaches, and be kept all the while. While `isWaitedFor`, for the reads of the connection wait until
    /// what was let go of is counted off, the collector begins on it however little it is, and its time doubles in
    /// each frame that they go on waiting, up to mostCollectTimePerFrame.
    static void CollectInSteps(size_t decodedBytes, bool isWaitedFor = false);
    /// What decoding built of the tables let go of that the collector may not have freed yet: all that was let go of
    /// since the end of the second cycle before the last, less what the steps have counted off since. A cycle frees
    /// only what nothing held when it began, and the tables of an answer are held for one cycle more by the answer
    /// object that its handler got, until a cycle has run that object's finaliser: so the first cycle may have marked
    /// them before they were let go of, the second may only run that finaliser, and the third frees them. The steps
    /// count off what they freed, or a CollectorWorkPerByte-th of their work where that is more: beside the many
    /// tables that a game keeps a cycle takes far more work than the answers built, and the reads need not wait for
    /// its end. What is so held besides is garbage in proportion to what a cycle goes through, as the VM's own pause
    /// lets it be.
    static size_t UncollectedBytes() { return letGoByCycle[0] + letGoByCycle[1] + letGoByCycle[2]; }
    /// A list of records of about 1.5 MB builds as much.
    static constexpr size_t LargeDecodedBytes = size_t{16} << 20;
    static inline std::chrono::microseconds collectTimePerFrame{3000};
    /// The collector's most time in a frame while the reads wait for it. What a line of 16 MiB of rows built is
    /// freed in some ten such frames, and none of them is late by more than a frame of 30 a second takes.
    static inline std::chrono::microseconds mostCollectTimePerFrame{24000};
    /// The collector's work, in its own measure, that counts off a byte of what the answers built: twice what the
    /// VM's own steps do for each byte allocated. More holds the reads longer beside a large heap; less lets more
    /// garbage be held.
    static constexpr size_t CollectorWorkPerByte = 4;
    /// What decoding built of the tables let go of since the collector was last asked to free them.
    static inline size_t tablesLetGo = 0;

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

private:
    /// Moves what was let go of on by the cycles that have ended since it was last called.
    static void CountCycles(const void* vm, uint64_t cyclesEnded);

    static inline std::chrono::microseconds collectTime = collectTimePerFrame;
    /// What the steps freed since the allocator's free pages last went back to the system.
    static inline size_t freedSinceGiveBack = 0;
    /// The VM, and how many of its cycles had ended, when the first of `letGoByCycle` began.
    static inline const void* countedVm = nullptr;
    static inline uint64_t letGoCycle = 0;
    /// What was let go of since the last cycle ended, during the last, and during the one before it.
    static inline size_t letGoByCycle[3] = {};
};

}  // namespace zorva
