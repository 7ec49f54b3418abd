#pragma once

#include <cstddef>

namespace zorva::engine {

/// How a texture stores a pixel. `Alpha8` is sampled as white with that alpha; `RGBAHalf` is four 16-bit floats.
enum class TextureFormat { Alpha8, RGBA32, RGBAHalf };

enum class FilterMode { Point, Bilinear };

enum class TextureWrapMode { Repeat, Clamp };

constexpr size_t BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::Alpha8: return 1;
        case TextureFormat::RGBA32: return 4;
        case TextureFormat::RGBAHalf: return 8;
    }
    return 4;
}

}  // namespace zorva::engine
