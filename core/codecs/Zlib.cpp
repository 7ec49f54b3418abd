#include "core/codecs/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "base/Errors.h"

namespace zorva {
namespace {

template <class Sink>
void Pass(ByteSpan compressed, size_t limit, Sink&& sink) {
    z_stream stream{.next_in = compressed.data(), .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&stream, inflateEnd);

    size_t size = 0;
    std::array<uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            Throw<FormatError>("Bad zlib data: {}", stream.msg ? stream.msg : "it ends too early");
        const ByteSpan piece(chunk.data(), stream.next_out);
        if (piece.size() > limit - size) Throw<FormatError>("Bad zlib data: it inflates to more than {} bytes", limit);
        size += piece.size();
        sink(piece);
    }
}

}  // namespace

ByteArray Zlib::Deflate(ByteSpan plain) {
    uLongf size = compressBound(plain.size());
    ByteArray compressed(size);
    if (compress(compressed.data(), &size, plain.data(), plain.size()) != Z_OK) throw std::bad_alloc();
    compressed.resize(size);
    return compressed;
}

ByteArray Zlib::Inflate(ByteSpan compressed, size_t limit) {
    // With a limit, a first pass finds the size, so that a stream that inflates too far is never held, and one within
    // it is held once, without the spare room of a growing array.
    ByteArray plain;
    if (limit != SIZE_MAX) {
        size_t size = 0;
        Pass(compressed, limit, [&](ByteSpan piece) { size += piece.size(); });
        plain.reserve(size);
    }
    Pass(compressed, limit, [&](ByteSpan piece) { plain.insert(plain.end(), piece.begin(), piece.end()); });
    return plain;
}

}  // namespace zorva
