#include "core/codecs/LZCompresser.h"

#include <lz4.h>

#include <algorithm>
#include <memory>

#include "base/Errors.h"
#include "base/Value.h"
#include "core/codecs/ValueSerializer.h"
#include "core/files/File.h"

namespace zorva {
namespace {

constexpr size_t GreatestExpansion = 255;  // One byte of a block adds at most 255 to a match's length.

int BlockLength(ByteSpan bytes) {
    if (bytes.size() > LZ4_MAX_INPUT_SIZE) throw ArgumentError("Too much data for one LZ4 block");
    return static_cast<int>(bytes.size());
}

}  // namespace

ByteArray LZCompresser::Compress(ByteSpan bytes) {
    const int capacity = LZ4_compressBound(BlockLength(bytes));
    ByteArray block(capacity);
    block.resize(LZ4_compress_default(AsText(bytes).data(), reinterpret_cast<char*>(block.data()), BlockLength(bytes),
                                      capacity));
    return block;
}

ByteArray LZCompresser::DecompressForByte(ByteSpan model) {
    // The size is not stored, and the decoder reports too small a buffer just as it does damage.
    const int blockLength = BlockLength(model);
    const size_t limit = std::min<size_t>(GreatestExpansion * model.size(), LZ4_MAX_INPUT_SIZE);
    for (size_t capacity = model.size(); capacity < limit;) {
        capacity = std::min(4 * capacity, limit);
        const auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
        const int length =
            LZ4_decompress_safe(AsText(model).data(), buffer.get(), blockLength, static_cast<int>(capacity));
        if (length >= 0) return ToBytes({buffer.get(), static_cast<size_t>(length)});
    }
    throw FormatError("The data is not an LZ4 block");
}

ByteArray LZCompresser::GetCompressData(const std::string& inFile) {
    return Compress(File::ReadAllBytes(inFile));
}

void LZCompresser::CompressFile(const std::string& inFile, const std::string& outFile) {
    File::WriteAllBytes(outFile, GetCompressData(inFile));
}

void LZCompresser::DecompressFile(ByteSpan model, const std::string& outFile) {
    File::WriteAllBytes(outFile, DecompressForByte(model));
}

void LZCompresser::DecompressFilePath(const std::string& inFile, const std::string& outFile) {
    DecompressFile(File::ReadAllBytes(inFile), outFile);
}

ByteArray LZCompresser::ObjectToBytes(const Value& obj) {
    return ValueSerializer::Serialize(obj);
}

Value LZCompresser::BytesToObject(ByteSpan bytes) {
    return ValueSerializer::Deserialize(bytes);
}

}  // namespace zorva
