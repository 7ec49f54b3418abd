/*
 * Keeps a picture's pixels in main memory, where they are read, changed, loaded and encoded.
 * Changes reach the device only after their rows were marked by ApplyRows: the next Prepare calls
 * Refresh, which uploads the marked range. Resize and LoadImage drop the device's copy instead,
 * and a new copy takes all rows, marked or not.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/packing.hpp>
#include <glm/vec4.hpp>

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"

namespace zorva::engine {
namespace {

// Holds the two textures as members, and White and Black hand out pointers to them. The pixels
// need no Apply, since the first device copy takes them all.
struct PlainTextures {
    PlainTextures() {
        white.SetName("White");
        white.SetPixel(0, 0, Color::White);
        black.SetName("Black");
        black.SetPixel(0, 0, Color::Black);
    }

    Texture2D white;
    Texture2D black;
};

Color Decode(const uint8_t* pixel, TextureFormat format) {
    // This format stores no colour, so it reads as white with the stored alpha.
    if (format == TextureFormat::Alpha8) return Color32(255, 255, 255, pixel[0]);
    if (format == TextureFormat::RGBA32) return Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
    uint64_t halves = 0;
    // Four half floats fill the eight bytes. They are copied because a byte pointer need not be
    // aligned for a 64-bit read.
    std::memcpy(&halves, pixel, sizeof halves);
    const glm::vec4 channels = glm::unpackHalf4x16(halves);
    return {channels.x, channels.y, channels.z, channels.w};
}

void Encode(Color color, uint8_t* pixel, TextureFormat format) {
    const Color32 bytes = color;
    if (format == TextureFormat::Alpha8) {
        pixel[0] = bytes.a;
    } else if (format == TextureFormat::RGBA32) {
        std::memcpy(pixel, &bytes, sizeof bytes);
    } else {
        // Packed from the float channels, not from `bytes`, so that values above 1 and finer steps
        // survive.
        const uint64_t halves = glm::packHalf4x16({color.r, color.g, color.b, color.a});
        std::memcpy(pixel, &halves, sizeof halves);
    }
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture(width, height, format) {
    // The base constructor has set only the size; this call also allocates the zeroed pixels.
    Resize(width, height);
}

Texture2D* Texture2D::White() {
    return &Engine::Get<PlainTextures>().white;
}

Texture2D* Texture2D::Black() {
    return &Engine::Get<PlainTextures>().black;
}

Texture2D* Texture2D::Clone() const {
    // The copy has no device texture yet, so its first Prepare uploads all the pixels, even rows
    // that were never applied here.
    Texture2D* copy = NewAsset<Texture2D>(GetWidth(), GetHeight(), GetFormat());
    copy->SetName(GetName());
    copy->filterMode = filterMode;
    copy->wrapMode = wrapMode;
    copy->pixels = pixels;
    return copy;
}

void Texture2D::Resize(int width, int height) {
    // Comes first because it throws for a bad size, before the old pixels are lost. Nothing of the
    // old picture is kept.
    Reshape(width, height);
    pixels.assign(BytesPerPixel(GetFormat()) * width * height, 0);
}

void Texture2D::LoadRawTextureData(ByteSpan bytes) {
    // The size must match exactly. As with SetPixel, the new bytes are not uploaded until they are
    // applied.
    if (bytes.size() != pixels.size()) {
        Throw<ArgumentError>("Texture \"{}\" takes {} bytes, not {}", GetName(), pixels.size(), bytes.size());
    }
    std::ranges::copy(bytes, pixels.begin());
}

Color Texture2D::GetPixel(int x, int y) const {
    return Decode(&pixels[OffsetOf(x, y)], GetFormat());
}

void Texture2D::SetPixel(int x, int y, Color color) {
    Encode(color, &pixels[OffsetOf(x, y)], GetFormat());
}

std::vector<Color> Texture2D::GetPixels() const {
    const size_t pixelSize = BytesPerPixel(GetFormat());
    std::vector<Color> colors(pixels.size() / pixelSize);
    for (size_t index = 0; index < colors.size(); ++index)
        colors[index] = Decode(&pixels[index * pixelSize], GetFormat());
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    const size_t pixelSize = BytesPerPixel(GetFormat());
    // Checked before the first write, so a wrong count leaves the picture as it was.
    if (colors.size() * pixelSize != pixels.size()) {
        Throw<ArgumentError>("Texture \"{}\" has {} pixels, not {}", GetName(), pixels.size() / pixelSize,
                             colors.size());
    }
    for (size_t index = 0; index < colors.size(); ++index)
        Encode(colors[index], &pixels[index * pixelSize], GetFormat());
}

void Texture2D::ReadPixels(Rect area, int x, int y) {
    RequireRgba32();
    const PixelRect source = PixelRect::Of(area);
    // An empty area is no error, wherever x and y point.
    if (source.width <= 0 || source.height <= 0) return;
    if (!PixelRect{x, y, source.width, source.height}.LiesWithin(GetWidth(), GetHeight())) {
        Throw<IndexError>("The pixels to be read don't fit into texture \"{}\"", GetName());
    }

    const size_t rowSize = source.width * sizeof(Color32);
    // The rows arrive packed at the width of the area, while the texture's rows are as wide as the
    // texture, so they go through a buffer and are copied singly. For an area 10 pixels wide, row
    // 2 starts at byte 80.
    ByteArray read(rowSize * source.height);
    Graphics::ReadPixels(source, read);
    for (int row = 0; row < source.height; ++row)
        std::memcpy(&pixels[OffsetOf(x, y + row)], &read[row * rowSize], rowSize);
}

void Texture2D::ApplyRows(int firstRow, int rowCount) {
    const int endRow = firstRow + rowCount;
    // The marked rows run from firstDirtyRow up to but not including endDirtyRow. Rows 2 to 4 and
    // then row 10 give 2 to 11, so the rows between are uploaded too. An empty range must not be
    // merged, or its 0 would draw in all rows from the bottom.
    const bool wasClean = firstDirtyRow >= endDirtyRow;
    firstDirtyRow = wasClean ? firstRow : std::min(firstDirtyRow, firstRow);
    endDirtyRow = wasClean ? endRow : std::max(endDirtyRow, endRow);
}

void Texture2D::LoadImage(ByteSpan file) {
    RequireRgba32();
    // Decoded before anything is changed, so a file that can't be read leaves the texture as it
    // was.
    Bitmap bitmap = DecodeImage(file, MaxSide);
    // Dropping the device's copy makes the next Prepare upload the whole picture, so no Apply is
    // needed even if the size is the same.
    Reshape(bitmap.width, bitmap.height);
    pixels = std::move(bitmap.pixels);
}

ByteArray Texture2D::EncodeToPNG() const {
    RequireRgba32();
    return EncodePng({GetWidth(), GetHeight(), pixels});
}

void Texture2D::Refresh(GraphicsDevice& device, GpuId texture, bool isNew) {
    // The marks are cut to the picture, since ApplyRows takes any numbers and the height may have
    // shrunk since.
    const int first = isNew ? 0 : std::max(firstDirtyRow, 0);
    const int end = isNew ? GetHeight() : std::min(endDirtyRow, GetHeight());
    // Keeps OffsetOf from being asked for a row when nothing is marked. Whole rows are sent, so
    // the bytes lie in one piece.
    if (first < end)
        device.UploadTexture(texture, {0, first, GetWidth(), end - first}, GetFormat(), &pixels[OffsetOf(0, first)]);
    // Emptied only after the upload, so that the next Prepare sends nothing unless rows are marked
    // again.
    firstDirtyRow = endDirtyRow = 0;
}

size_t Texture2D::OffsetOf(int x, int y) const {
    // Rows follow one another without gaps: in an RGBA32 texture 4 pixels wide, (1, 2) lies at (2
    // * 4 + 1) * 4 = 36.
    return (CheckIndex(y, GetHeight()) * GetWidth() + CheckIndex(x, GetWidth())) * BytesPerPixel(GetFormat());
}

// Guards the methods that handle the pixels as four bytes each, without Decode and Encode.
void Texture2D::RequireRgba32() const {
    if (GetFormat() != TextureFormat::RGBA32) Throw<StateError>("Texture \"{}\" is not RGBA32", GetName());
}

void Texture2D::Describe(TypeBuilder<Texture2D>& type) {
    type.Base<Texture>()
        .Factory([](int width, int height, TextureFormat format) { return NewAsset<Texture2D>(width, height, format); },
                 {TextureFormat::RGBA32})
        .StaticProperty("whiteTexture", &Texture2D::White)
        .StaticProperty("blackTexture", &Texture2D::Black)
        .Method("Resize", &Texture2D::Resize)
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("GetPixels", &Texture2D::GetPixels)
        .Method("SetPixels", &Texture2D::SetPixels)
        .Method("ReadPixels", &Texture2D::ReadPixels)
        .Method("LoadRawTextureData", &Texture2D::LoadRawTextureData)
        .Method("LoadImage", &Texture2D::LoadImage)
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
        .Method("Apply", &Texture2D::Apply);
}

}  // namespace zorva::engine
