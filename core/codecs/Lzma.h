#pragma once

#include <functional>

#include "base/Text.h"

namespace zorva {

/// The LZMA-alone layout: 5 bytes of properties, the plain size as 8 little-endian bytes, then the stream.
/// Any thread may use it.
struct Lzma {
    /// Takes the output piece by piece.
    using Sink = std::function<void(ByteSpan)>;
    /// Gives the next piece of the input, or an empty one at its end.
    using Source = std::function<ByteSpan()>;

    /// Writes the size and no end marker.
    static void Compress(ByteSpan plain, const Sink& sink);
    /// Also reads a stream of unknown size that ends in a marker. Throws `FormatError` for damaged data.
    static void Decompress(ByteSpan packed, const Sink& sink);
    /// The same for input that is not held at once. Its first piece must hold the header.
    static void Decompress(const Source& packed, uint64_t packedSize, const Sink& sink);

    static ByteArray Compress(ByteSpan plain);
    static ByteArray Decompress(ByteSpan packed);
};

}  // namespace zorva
