#include "core/codecs/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "base/Errors.h"

namespace zorva {
namespace {

constexpr size_t LeastFirstCapacity = size_t{64} << 10, MostFirstCapacity = size_t{256} << 20;
/// How far the array's length runs ahead of the stream, so that only the room it fills is ever touched, and its zeros
/// are still in the cache when the stream writes over them.
constexpr size_t Step = size_t{256} << 10;
/// Below this a result is made to fit: small arrays come from the heap, whose spare room is likely in use already.
constexpr size_t SmallSize = size_t{1} << 20;

/// The next capacity of the array, which never reaches past the limit. The first is ample for most text, so that a
/// large stream is seldom moved. Near the limit it goes straight there, so that the array it leaves is small beside
/// the one it moves to: the room beyond what the stream fills is address space only.
size_t Grown(size_t capacity, size_t compressedSize, size_t limit) {
    const size_t wanted =
        capacity == 0 ? std::clamp(16 * compressedSize, LeastFirstCapacity, MostFirstCapacity) : 2 * capacity;
    return wanted >= limit / 4 ? limit : wanted;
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
    z_stream stream{.next_in = compressed.data(), .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ender(&stream, inflateEnd);

    // The stream is inflated straight into the array, which grows as it fills. Once it is full at the limit, one byte
    // of room elsewhere shows whether the stream would go past it.
    ByteArray plain;
    size_t size = 0;
    uint8_t beyond;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (size == plain.size() && size < limit) {
            if (size == plain.capacity()) plain.reserve(Grown(size, compressed.size(), limit));
            plain.resize(std::min(size + Step, plain.capacity()));
        }
        const bool isAtLimit = size == plain.size();
        stream.next_out = isAtLimit ? &beyond : plain.data() + size;
        stream.avail_out = isAtLimit ? 1 : static_cast<uInt>(std::min<size_t>(plain.size() - size, UINT_MAX));
        const uInt room = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            Throw<FormatError>("Bad zlib data: {}", stream.msg ? stream.msg : "it ends too early");
        if (isAtLimit && stream.avail_out == 0)
            Throw<FormatError>("Bad zlib data: it inflates to more than {} bytes", limit);
        if (!isAtLimit) size += room - stream.avail_out;
    }
    plain.resize(size);
    if (size < SmallSize && plain.capacity() - size > size / 4) plain.shrink_to_fit();
    return plain;
}

}  // namespace zorva
