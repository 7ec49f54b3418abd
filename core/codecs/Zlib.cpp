#include "core/codecs/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "base/Errors.h"

namespace zorva {

ByteArray Zlib::Deflate(ByteSpan plain) {
    uLongf size = compressBound(plain.size());
    ByteArray compressed(size);
    if (compress(compressed.data(), &size, plain.data(), plain.size()) != Z_OK) throw std::bad_alloc();
    compressed.resize(size);
    return compressed;
}

ByteArray Zlib::Inflate(ByteSpan compressed) {
    z_stream stream{.next_in = compressed.data(), .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&stream, inflateEnd);

    ByteArray plain;
    std::array<uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            Throw<FormatError>("Bad zlib data: {}", stream.msg ? stream.msg : "it ends too early");
        plain.insert(plain.end(), chunk.data(), stream.next_out);
    }
    return plain;
}

}  // namespace zorva
