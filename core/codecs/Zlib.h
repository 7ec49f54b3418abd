#pragma once

#include "base/Text.h"

namespace zorva {

/// Whole zlib streams: header, deflate data, Adler-32.
struct Zlib {
    static ByteArray Deflate(ByteSpan plain);
    /// Throws FormatError when the stream is damaged or cut short. What follows its end is ignored.
    static ByteArray Inflate(ByteSpan compressed);
};

}  // namespace zorva
