#include "core/codecs/LZCompresser.h"

#include <lz4.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "base/Errors.h"
#include "base/Value.h"
#include "core/codecs/ValueSerializer.h"
#include "core/files/File.h"

namespace zorva {
namespace {

constexpr uint64_t GreatestExpansion = 255;  // One byte of a block adds at most 255 to a match's length.
/// Room past the end that LZ4's decoder wants free near its last sequences, which a block need not leave. Given it, the
/// decoder refuses no block that it would decode in any larger array.
constexpr size_t DecoderSlack = 16;

/// What a block decodes to, found by walking its sequences without copying a byte; none when they do not hold
/// together: a length or an offset runs past the block, or a match has the offset 0 or reaches back before the start.
/// LZ4's decoder lets the offset 0 pass, and would copy bytes of the array that nothing has written yet. None too where
/// LZ4's decoder stops reading near the block's end, however much room it is given: it reads the offset after a run of
/// literals only when the run ends 8 bytes or more before the end, or is shorter than 15 and begins 17 bytes or more
/// before it, and the extra bytes of a long match's length must end 4 bytes or more before it. So a block decodes
/// alike with LZ4 and in pieces, and every block that LZ4 decodes passes, also one whose last match starts nearer the
/// end than LZ4's own compressor leaves it, as other compressors make.
std::optional<uint64_t> DecodedSize(ByteSpan block) {
    constexpr unsigned longLength = 15, leastMatch = 4;
    constexpr size_t offsetReach = 8, shortRunReach = 17, matchLengthReach = 4;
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
        const bool isShortRunFarFromEnd = token >> 4 != longLength && block.size() - at >= shortRunReach;
        const std::optional<uint64_t> literals = readLength(token >> 4);
        if (!literals || *literals > block.size() - at) return std::nullopt;
        at += *literals;
        size += *literals;
        if (at == block.size()) return size;  // The last sequence holds literals only.
        if (!isShortRunFarFromEnd && block.size() - at < offsetReach)
            return std::nullopt;  // Else 3 bytes or more remain.
        const unsigned offset = block[at] | block[at + 1] << 8;
        at += 2;
        if (offset == 0 || offset > size) return std::nullopt;
        const std::optional<uint64_t> match = readLength(token & longLength);
        if (!match || ((token & longLength) == longLength && block.size() - at < matchLengthReach)) return std::nullopt;
        size += *match + leastMatch;
    }
    return std::nullopt;
}

int BlockLength(ByteSpan bytes) {
    if (bytes.size() > LZ4_MAX_INPUT_SIZE) throw ArgumentError("Too much data for one LZ4 block");
    return static_cast<int>(bytes.size());
}

/// What the block decodes to, when it holds together and makes no more than `limit`.
uint64_t CheckedSize(ByteSpan model, uint64_t limit) {
    BlockLength(model);
    const std::optional<uint64_t> size = DecodedSize(model);
    if (!size) throw FormatError("The data is not an LZ4 block");
    const uint64_t most = std::min({limit, GreatestExpansion * model.size(), uint64_t{LZ4_MAX_INPUT_SIZE}});
    if (*size > most) {
        Throw<FormatError>("The LZ4 block expands past the limit of {} bytes: its {} bytes would make {}", most,
                           model.size(), *size);
    }
    return *size;
}

/// Decodes a block that `DecodedSize` has passed, so that its lengths and offsets need no more checks, into a window
/// that keeps the last 64 KiB for the matches and hands on the rest a piece at a time.
class WindowDecoder {
public:
    explicit WindowDecoder(const std::function<void(ByteSpan)>& sink) : sink(sink) {}

    void Decode(ByteSpan block) {
        const uint8_t* in = block.data();
        const uint8_t* const end = in + block.size();
        while (true) {
            const unsigned token = *in++;
            size_t literals = token >> 4;
            if (literals == 15) literals += ReadLength(in);
            if (literals <= 16 && end - in >= 16 && Room() >= 16) {
                std::memcpy(out, in, 16);
                out += literals;
            } else {
                Literals(in, literals);
            }
            in += literals;
            if (in == end) break;
            const size_t offset = in[0] | in[1] << 8;
            in += 2;
            size_t length = token & 15;
            if (length == 15) length += ReadLength(in);
            length += 4;
            if (Room() >= length) {
                CopyMatch(offset, length);
            } else {
                LongMatch(offset, length);
            }
        }
        Flush();
    }

private:
    static constexpr size_t Window = 64 * 1024;
    static constexpr size_t End = Window + LZCompresser::PieceSize;
    static constexpr size_t Slack = 32;  ///< The copies below write up to 16 bytes past where they end.

    static size_t ReadLength(const uint8_t*& in) {
        size_t length = 0;
        for (uint8_t more = 255; more == 255; length += more) more = *in++;
        return length;
    }

    size_t Room() const { return buffer.get() + End - out; }

    void Flush() {
        if (out != flushed) sink({flushed, out});
        flushed = out;
    }

    /// Hands on what is decoded and keeps the window at the start.
    void Slide() {
        Flush();
        const size_t kept = std::min<size_t>(Window, out - buffer.get());
        std::memmove(buffer.get(), out - kept, kept);
        out = flushed = buffer.get() + kept;
    }

    void Literals(const uint8_t* in, size_t length) {
        if (length > LZCompresser::PieceSize) {  // Handed on where they lie.
            Flush();
            sink({in, length});
            std::memcpy(buffer.get(), in + length - Window, Window);
            out = flushed = buffer.get() + Window;
            return;
        }
        if (Room() < length) Slide();
        std::memcpy(out, in, length);
        out += length;
    }

    void LongMatch(size_t offset, size_t length) {
        while (length > 0) {
            if (Room() < std::min(length, LZCompresser::PieceSize)) Slide();
            const size_t part = std::min(length, Room());
            CopyMatch(offset, part);
            length -= part;
        }
    }

    /// The match may overlap what it makes: its bytes repeat every `offset`.
    void CopyMatch(size_t offset, size_t length) {
        uint8_t* to = out;
        const uint8_t* from = out - offset;
        out += length;
        if (offset >= 16) {
            for (; to < out; to += 16, from += 16) std::memcpy(to, from, 16);
        } else if (offset == 1) {
            std::memset(to, *from, length);
        } else {
            if (offset < 8) {  // Byte by byte until a copy of 8 reads only what is written.
                for (int i = 0; i < 8; ++i) to[i] = from[i];
                to += 8;
                from = to - (8 + offset - 1) / offset * offset;
            }
            for (; to < out; to += 8, from += 8) std::memcpy(to, from, 8);
        }
    }

    const std::function<void(ByteSpan)>& sink;
    std::unique_ptr<uint8_t[]> buffer = std::make_unique_for_overwrite<uint8_t[]>(End + Slack);
    uint8_t* out = buffer.get();
    uint8_t* flushed = out;
};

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
    const uint64_t size = CheckedSize(model, limit);
    ByteArray plain(size + DecoderSlack);
    const int length = LZ4_decompress_safe(AsText(model).data(), reinterpret_cast<char*>(plain.data()),
                                           BlockLength(model), static_cast<int>(plain.size()));
    if (length < 0 || static_cast<uint64_t>(length) != size) throw FormatError("The data is not an LZ4 block");
    plain.resize(size);
    return plain;
}

uint64_t LZCompresser::DecompressTo(ByteSpan model, const std::function<void(ByteSpan)>& sink, uint64_t limit) {
    const uint64_t size = CheckedSize(model, limit);
    WindowDecoder(sink).Decode(model);
    return size;
}

ByteArray LZCompresser::GetCompressData(const std::string& inFile) {
    return Compress(File::ReadAllBytes(inFile));
}

void LZCompresser::CompressFile(const std::string& inFile, const std::string& outFile) {
    File::WriteAllBytes(outFile, GetCompressData(inFile));
}

void LZCompresser::DecompressFile(ByteSpan model, const std::string& outFile) {
    std::optional<FileStream> file;
    DecompressTo(model, [&](ByteSpan piece) {
        if (!file) file.emplace(outFile, FileStream::Mode::Replace);
        file->Write(piece);
    });
    if (!file) File::WriteAllBytes(outFile, {});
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
