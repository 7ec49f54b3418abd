#pragma once

#include "base/Text.h"

namespace zorva::engine {

/// Four bytes a pixel, row by row from the bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    ByteArray pixels;
};

/// Reads a PNG or JPEG file. Throws FormatError for anything else, and for a side of more than `maxSide`.
Bitmap DecodeImage(ByteSpan file, int maxSide);
ByteArray EncodePng(const Bitmap& bitmap);

}  // namespace zorva::engine
