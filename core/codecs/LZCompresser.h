#pragma once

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
    /// The most bytes that `Compress` makes of that many.
    static int64_t CompressBound(int64_t length) { return length + length / 255 + 16; }

    static ByteArray GetCompressData(const std::string& inFile);
    static void CompressFile(const std::string& inFile, const std::string& outFile);
    static void DecompressFile(ByteSpan model, const std::string& outFile);
    static void DecompressFilePath(const std::string& inFile, const std::string& outFile);

    // In the form of `ValueSerializer`.
    static ByteArray ObjectToBytes(const Value& obj);
    static Value BytesToObject(ByteSpan bytes);
};

}  // namespace zorva
