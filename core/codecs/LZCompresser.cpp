#include "core/codecs/LZCompresser.h"

#include <lz4.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "base/Errors.h"
#include "base/Value.h"
#include "core/codecs/ValueSerializer.h"
#include "core/files/File.h"

namespace zorva {
namespace {

constexpr uint64_t GreatestExpansion = 255;  // One byte of a block adds at most 255 to a match's length.
/// Room past the end that the decoder wants free near its last sequences, which a block need not leave.
constexpr size_t DecoderSlack = 16;

/// What a block decodes to, found by walking its sequences without copying a byte; none when they do not hold
/// together: a length or an offset runs past the block, or a match has the offset 0 or reaches back before the start.
/// LZ4's decoder lets the offset 0 pass, and would copy bytes of the array that nothing has written yet.
std::optional<uint64_t> DecodedSize(ByteSpan block) {
    constexpr unsigned longLength = 15, leastMatch = 4;
    size_t at = 0;
    uint64_t size = 0;
    const auto readLength = [&](uint64_t length) -> std::optional<uint64_t> {
        if (length != longLength) return length;
        for (uint8_t more = 255; more == 255; length += more) {
            if (at == block.size()) return std::nullopt;
            more = block[at++];
        }
        return length;
    };
    while (at < block.size()) {
        const uint8_t token = block[at++];
        const std::optional<uint64_t> literals = readLength(token >> 4);
        if (!literals || *literals > block.size() - at) return std::nullopt;
        at += *literals;
        size += *literals;
        if (at == block.size()) return size;  // The last sequence holds literals only.
        if (block.size() - at < 2) return std::nullopt;
        const unsigned offset = block[at] | block[at + 1] << 8;
        at += 2;
        if (offset == 0 || offset > size) return std::nullopt;
        const std::optional<uint64_t> match = readLength(token & longLength);
        if (!match) return std::nullopt;
        size += *match + leastMatch;
    }
    return std::nullopt;
}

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

ByteArray LZCompresser::DecompressForByte(ByteSpan model, uint64_t limit) {
    // The size is not stored, but the sequences tell it, so the block is decoded once into an array of that size.
    const int blockLength = BlockLength(model);
    const std::optional<uint64_t> size = DecodedSize(model);
    if (!size) throw FormatError("The data is not an LZ4 block");
    const uint64_t most = std::min({limit, GreatestExpansion * model.size(), uint64_t{LZ4_MAX_INPUT_SIZE}});
    if (*size > most) {
        Throw<FormatError>("The LZ4 block expands past the limit of {} bytes: its {} bytes would make {}", most,
                           model.size(), *size);
    }
    ByteArray plain(*size + DecoderSlack);
    const int length = LZ4_decompress_safe(AsText(model).data(), reinterpret_cast<char*>(plain.data()), blockLength,
                                           static_cast<int>(plain.size()));
    if (length < 0 || static_cast<uint64_t>(length) != *size) throw FormatError("The data is not an LZ4 block");
    plain.resize(*size);
    return plain;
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
