#pragma once

#include <zlib.h>

#include <string>
#include <vector>

namespace zorva::testing {

/// A zlib stream of zeros that inflates to `size` bytes, made without holding them.
inline std::string ZlibBomb(size_t size) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::vector<unsigned char> zeros(1 << 16), out(1 << 16);
    std::string bomb;
    for (int flush = Z_NO_FLUSH; flush != Z_FINISH;) {
        const size_t piece = std::min(size, zeros.size());
        size -= piece;
        flush = size == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(piece);
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            bomb.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return bomb;
}

}  // namespace zorva::testing
