/*
 * Converts between PNG or JPEG bytes and bitmaps, with SDL surfaces in the middle. Decoding
 * recognises the format, checks the announced size, and only then lets SDL_image unpack the pixels
 * into RGBA. Encoding goes the other way and collects the written bytes through a custom stream.
 * Both directions copy row by row through RowFromBottom, which turns the picture upside down
 * between the two layouts.
 */
#include "engine/render/ImageCodec.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "base/Errors.h"

namespace zorva::engine {
namespace {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Surface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using Stream = std::unique_ptr<SDL_RWops, SdlDeleter>;

constexpr size_t PixelSize = 4;

/// SDL's rows run from the top.
uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
    // Steps by the pitch, since SDL may pad its rows. In a surface of height 3, row 0 is SDL's row
    // 2.
    return static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - row) * surface.pitch;
}

void CheckSize(uint32_t width, uint32_t height, int maxSide) {
    // Compares unsigned, so a huge announced side isn't mistaken for a negative one.
    if (std::max(width, height) > static_cast<uint32_t>(maxSide)) {
        Throw<FormatError>("The image is too large: {} x {} pixels", width, height);
    }
}

// Both loaders look at the header first, since a few bytes can announce gigabytes.

SDL_Surface* LoadPng(SDL_RWops* stream, int maxSide) {
    // A PNG has 8 bytes of signature, then the length and type of its first chunk, 4 bytes each,
    // and then width and height.
    constexpr int SizeOffset = 16;
    SDL_RWseek(stream, SizeOffset, RW_SEEK_SET);
    const uint32_t width = SDL_ReadBE32(stream);
    const uint32_t height = SDL_ReadBE32(stream);
    CheckSize(width, height, maxSide);
    // The decoder reads from the current position and needs the file from its start.
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return IMG_LoadPNG_RW(stream);
}

/// The code of the next JPEG marker, or 0 at the end. Like the decoder, it passes over stray bytes and padding.
uint8_t ReadJpegMarker(SDL_RWops* stream) {
    uint8_t previous = 0;
    for (uint8_t byte = 0; SDL_RWread(stream, &byte, 1, 1) == 1; previous = byte) {
        // FF 00 is an escaped data byte and a run of FF is padding, so FF FF D8 yields D8.
        if (previous == 0xFF && byte != 0xFF && byte != 0) return byte;
    }
    return 0;
}

SDL_Surface* LoadJpeg(SDL_RWops* stream, int maxSide) {
    while (const uint8_t marker = ReadJpegMarker(stream)) {
        // These markers have no length field; reading one would swallow the bytes of the next
        // marker.
        const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (standsAlone) continue;
        const int length = SDL_ReadBE16(stream);  // It counts itself.
        // C0 to CF start a frame, except for three codes in that range with other uses, such as C4
        // for Huffman tables.
        const bool startsFrame = marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            SDL_ReadU8(stream);  // The bits per sample.
            // Height comes before width in the file, so it is read in a statement of its own.
            const uint32_t height = SDL_ReadBE16(stream);
            CheckSize(SDL_ReadBE16(stream), height, maxSide);
            break;
        }
        // A length of 16 leaves 14 bytes to skip. The lower bound keeps a damaged length below 2
        // from moving the stream backwards.
        SDL_RWseek(stream, std::max(length - 2, 0), RW_SEEK_CUR);
    }
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return IMG_LoadJPG_RW(stream);
}

// SDL's write callback: the result is the number of items written, not of bytes.
size_t AppendToBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<ByteArray*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

Bitmap DecodeImage(ByteSpan file, int maxSide) {
    // SDL gives no stream for empty input, hence the null checks that follow.
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(std::min<size_t>(file.size(), INT_MAX))));
    const bool isPng = stream && IMG_isPNG(stream.get());
    if (!isPng && !(stream && IMG_isJPG(stream.get()))) throw FormatError("The image is neither PNG nor JPEG");
    const Surface decoded(isPng ? LoadPng(stream.get(), maxSide) : LoadJpeg(stream.get(), maxSide));
    // Brings palettes, grey and plain RGB to one layout, with the bytes in the order R, G, B, A on
    // any machine.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) Throw<FormatError>("The image is damaged: {}", SDL_GetError());

    const size_t rowSize = rgba->w * PixelSize;
    Bitmap bitmap{rgba->w, rgba->h, ByteArray(rowSize * rgba->h)};
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(&bitmap.pixels[row * rowSize], RowFromBottom(*rgba, row), rowSize);
    return bitmap;
}

// Expects pixels to hold width * height * 4 bytes.
ByteArray EncodePng(const Bitmap& bitmap) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) Throw<IoError>("Can't encode the image: {}", SDL_GetError());
    const size_t rowSize = bitmap.width * PixelSize;
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(RowFromBottom(*surface, row), &bitmap.pixels[row * rowSize], rowSize);

    ByteArray file;
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &file;
    // The 0 tells SDL_image not to close the stream, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) Throw<IoError>("Can't encode the image: {}", SDL_GetError());
    return file;
}

}  // namespace zorva::engine
