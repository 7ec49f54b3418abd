/*
 * Packs bytes into LZMA-alone data and back by driving the raw coder of liblzma and handling the
 * 13-byte header itself. Compress sends the header to the sink as a piece of its own and then runs
 * the coder. Decompress reads the header from the first piece, derives the options from it and
 * runs the coder on what follows. Output passes through a 64 KiB buffer to the sink, and the
 * overloads that return an array collect those pieces.
 */
#include "core/codecs/Lzma.h"

#include <lzma.h>

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "core/codecs/BinaryStream.h"

namespace zorva {
namespace {

constexpr size_t OutputChunkSize = 64 * 1024;
constexpr uint64_t GreatestExpansion = 8192;  // The format packs nothing better than about 7000 to 1.

/// One run of the raw coder. The library's own "alone" encoder is of no use: it never writes the size.
class Coder {
public:
    using Start = lzma_ret (*)(lzma_stream*, const lzma_filter*);

    Coder(Start start, lzma_options_lzma& options) {
        const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
        Check(start(&stream, filters));
    }
    ~Coder() { lzma_end(&stream); }
    Coder(const Coder&) = delete;
    Coder& operator=(const Coder&) = delete;

    // The sink must use or copy its piece before it returns, since the next round writes over the
    // buffer.
    void Run(ByteSpan input, const Lzma::Sink& sink, Lzma::Source more = nullptr) {
        ByteArray buffer(OutputChunkSize);
        stream.next_in = input.data();
        stream.avail_in = input.size();
        for (lzma_ret result = LZMA_OK; result != LZMA_STREAM_END;) {
            // The coder reads straight from the piece, so the next is asked for only when this one
            // is used up. An empty piece drops the source, which turns LZMA_RUN into LZMA_FINISH
            // below.
            if (more && stream.avail_in == 0) {
                input = more();
                stream.next_in = input.data();
                stream.avail_in = input.size();
                if (input.empty()) more = nullptr;
            }
            stream.next_out = buffer.data();
            stream.avail_out = buffer.size();
            // Input that is cut short gives LZMA_BUF_ERROR once no progress is possible, so Check
            // throws and the loop ends.
            Check(result = lzma_code(&stream, more ? LZMA_RUN : LZMA_FINISH));
            sink({buffer.data(), stream.next_out});
        }
    }

private:
    static void Check(lzma_ret result) {
        if (result == LZMA_OK || result == LZMA_STREAM_END) return;
        if (result == LZMA_MEM_ERROR) throw StateError("Not enough memory for LZMA");
        Throw<FormatError>("The LZMA data is damaged (code {})", static_cast<int>(result));
    }

    lzma_stream stream = LZMA_STREAM_INIT;
};

lzma_options_lzma EncoderOptions() {
    return {
        .dict_size = 4 << 20, .lc = 3, .lp = 0, .pb = 2, .mode = LZMA_MODE_NORMAL, .nice_len = 32, .mf = LZMA_MF_BT4};
}

lzma_options_lzma ReadHeader(BinaryReader& reader, uint64_t packedSize) {
    const uint32_t properties = reader.Read<uint8_t>();
    const uint64_t dictionarySize = reader.Read<uint32_t>();
    const auto plainSize = reader.Read<uint64_t>();

    // Undoes the packing in Compress: its settings give (2 * 5 + 0) * 9 + 3 = 93, and here 93 % 9
    // = 3, 93 / 9 % 5 = 0 and 93 / 45 = 2.
    lzma_options_lzma options{.lc = properties % 9, .lp = properties / 9 % 5, .pb = properties / 45};
    // No stream looks back further than it is long, so a damaged header can't make us allocate gigabytes.
    options.dict_size = std::min({dictionarySize, plainSize, GreatestExpansion * packedSize});
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    // A size of all ones means unknown to liblzma, and then the end marker has to end the stream.
    lzma_set_ext_size(options, plainSize);
    return options;
}

ByteArray Collect(void (*code)(ByteSpan, const Lzma::Sink&), ByteSpan input) {
    BinaryWriter output;
    code(input, [&](ByteSpan piece) { output.WriteBytes(piece); });
    return std::move(output.bytes);
}

}  // namespace

void Lzma::Compress(ByteSpan plain, const Sink& sink) {
    lzma_options_lzma options = EncoderOptions();
    BinaryWriter header;
    header.Write(static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
    header.Write(options.dict_size);
    header.Write(static_cast<uint64_t>(plain.size()));
    sink(header.bytes);
    Coder(lzma_raw_encoder, options).Run(plain, sink);
}

void Lzma::Decompress(ByteSpan packed, const Sink& sink) {
    const size_t packedSize = packed.size();
    Decompress([&] { return std::exchange(packed, {}); }, packedSize, sink);
}

void Lzma::Decompress(const Source& packed, uint64_t packedSize, const Sink& sink) {
    BinaryReader reader(packed());
    lzma_options_lzma options = ReadHeader(reader, packedSize);
    Coder(lzma_raw_decoder, options).Run(reader.Rest(), sink, packed);
}

ByteArray Lzma::Compress(ByteSpan plain) {
    return Collect(Compress, plain);
}

ByteArray Lzma::Decompress(ByteSpan packed) {
    return Collect(Decompress, packed);
}

}  // namespace zorva
