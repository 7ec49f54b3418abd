#pragma once

#include "core/codecs/LZCompresser.h"

namespace zorva {

/// Compresses and decompresses files, as LZ4 blocks or in the LZMA-alone layout. Failures reach the caller.
struct CompressAgent {
    static void CompressFile(const std::string& inFile, const std::string& outPath) {
        LZCompresser::CompressFile(inFile, outPath);
    }
    static void Decompress(ByteSpan model, const std::string& outPath) { LZCompresser::DecompressFile(model, outPath); }
    static void DecompressFilePath(const std::string& inFile, const std::string& outFile) {
        LZCompresser::DecompressFilePath(inFile, outFile);
    }
    static ByteArray DecompressForByte(ByteSpan model) { return LZCompresser::DecompressForByte(model); }

    static void CompressLzmaFile(const std::string& inFile, const std::string& outPath);
    static void DecompressLzmaFile(ByteSpan model, const std::string& outPath);
    static void DecompressLzmaFilePath(const std::string& inFile, const std::string& outPath);
};

}  // namespace zorva
