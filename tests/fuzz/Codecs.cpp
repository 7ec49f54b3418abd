// The codecs, each given bytes that may be damaged: LZMA whole and streamed, LZ4 blocks, zlib, Base64 and the value
// serializer.
#include <optional>

#include "base/Value.h"
#include "core/codecs/Base64.h"
#include "core/codecs/LZCompresser.h"
#include "core/codecs/Lzma.h"
#include "core/codecs/ValueSerializer.h"
#include "core/codecs/Zlib.h"
#include "tests/fuzz/support/Input.h"

using namespace zorva;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t choice = input.Byte();
    // Odd, from 1 to 255. Only the streamed LZMA case uses it, but the byte is taken for every
    // choice, so the data starts at the same place in each input.
    const uint8_t piece = input.Byte() | 1;
    const ByteSpan bytes = input.Rest();
    // Damaged bytes may make a codec throw, which ends the case early. A broken round trip traps
    // instead, which no handler here can catch.
    fuzz::Expecting([&] {
        switch (choice % 6) {
            case 0: {
                const ByteArray whole = Lzma::Decompress(bytes);
                // Compares the decoded bytes, not the compressed ones: the same content can be
                // packed in more than one way.
                if (Lzma::Decompress(Lzma::Compress(whole)) != whole) __builtin_trap();
                break;
            }
            case 1: {
                ByteSpan left = bytes;
                ByteArray streamed;
                Lzma::Decompress(
                    [&] {
                        // Gives at least 13 bytes while that many are left: with a piece of 5, 40
                        // bytes arrive as 13, 13, 13 and 1. After that the span is empty.
                        const ByteSpan next = left.first(std::min<size_t>(left.size(), std::max<size_t>(piece, 13)));
                        left = left.subspan(next.size());
                        return next;
                    },
                    bytes.size(), [&](ByteSpan out) { streamed.insert(streamed.end(), out.begin(), out.end()); });
                break;
            }
            case 2: {  // Whole and in pieces, a block decodes alike or fails alike.
                // Starts as an empty array, not as nothing, because a block that decodes to no
                // bytes must differ from one that fails.
                std::optional<ByteArray> streamed = ByteArray();
                try {
                    LZCompresser::DecompressTo(
                        bytes, [&](ByteSpan out) { streamed->insert(streamed->end(), out.begin(), out.end()); });
                } catch (const FormatError&) {
                    // Drops what was written before the failure, so that two failures compare
                    // equal whatever came out first.
                    streamed.reset();
                }
                std::optional<ByteArray> plain;
                try {
                    plain = LZCompresser::DecompressForByte(bytes);
                } catch (const FormatError&) {
                }
                // An optional without a value equals only another without one, so this also traps
                // when just one of the two ways fails.
                if (streamed != plain) __builtin_trap();
                if (plain && LZCompresser::DecompressForByte(LZCompresser::Compress(*plain)) != *plain)
                    __builtin_trap();
                break;
            }
            case 3: {
                const ByteArray plain = Zlib::Inflate(bytes, size_t{1} << 24);
                if (Zlib::Inflate(Zlib::Deflate(plain)) != plain) __builtin_trap();
                break;
            }
            case 4: {
                const ByteArray decoded = Base64::ToBytes(AsText(bytes));
                if (Base64::ToBytes(Base64::FromBytes(decoded)) != decoded) __builtin_trap();
                // Reached only when the strict round trip above has not thrown; the result is not
                // looked at.
                Base64::DecodeBase64(AsText(bytes));
                break;
            }
            default: {
                const Value value = ValueSerializer::Deserialize(bytes);
                // Whatever was read must survive being written and read again without an
                // unexpected error; the values are not compared.
                ValueSerializer::Deserialize(ValueSerializer::Serialize(value));
                LZCompresser::BytesToObject(bytes);
            }
        }
    });
    return 0;
}
