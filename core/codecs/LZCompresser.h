#pragma once

#include <functional>
#include <string>

#include "base/Text.h"

namespace zorva {

class Value;

/// Raw LZ4 blocks, without a frame or a stored length. Damaged data throws `FormatError`, a failing file `IoError`.
/// Any thread may use it.
struct LZCompresser {
    static ByteArray Compress(ByteSpan bytes);
    /// Refuses a block that would make more than `limit` bytes, or than a block can make of its size, before it holds
    /// any of them.
    static ByteArray DecompressForByte(ByteSpan model, uint64_t limit = UINT64_MAX);
    /// Hands the plain bytes of a block on piece by piece, as it decodes them, and gives their count. It holds only the
    /// last 64 KiB, which a match can reach back to, and one piece of `PieceSize` or so. It refuses what
    /// `DecompressForByte` refuses, with the same errors, before it hands on a byte.
    static uint64_t DecompressTo(ByteSpan model, const std::function<void(ByteSpan)>& sink,
                                 uint64_t limit = UINT64_MAX);
    static constexpr size_t PieceSize = 256 * 1024;
    /// The most bytes that `Compress` makes of that many.
    static int64_t CompressBound(int64_t length) { return length + length / 255 + 16; }

    static ByteArray GetCompressData(const std::string& inFile);
    static void CompressFile(const std::string& inFile, const std::string& outFile);
    /// Writes as it decodes, and leaves the file as it was when the block is refused.
    static void DecompressFile(ByteSpan model, const std::string& outFile);
    static void DecompressFilePath(const std::string& inFile, const std::string& outFile);

    // In the form of `ValueSerializer`.
    static ByteArray ObjectToBytes(const Value& obj);
    static Value BytesToObject(ByteSpan bytes);
};

}  // namespace zorva
