#pragma once

#include "base/Text.h"

namespace zorva {

/// Whole zlib streams: header, deflate data, Adler-32.
struct Zlib {
    static ByteArray Deflate(ByteSpan plain);
    /// Throws FormatError when the stream is damaged or cut short, or would inflate to more than `limit` bytes, which
    /// are then never held. What follows its end is ignored.
    static ByteArray Inflate(ByteSpan compressed, size_t limit = SIZE_MAX);
};

}  // namespace zorva
