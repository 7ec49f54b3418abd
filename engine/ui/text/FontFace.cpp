/*
 * Opens a scalable typeface through FreeType, from a file or from bytes in memory, and turns its
 * characters into pixel metrics and grey coverage. Measure and Rasterize both go through
 * LoadOutline, which leaves the styled outline in the face's one glyph slot, so each call replaces
 * the glyph of the last. Rasterize relies on the box that Measure gave for the same character,
 * size and style.
 */
#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <cmath>

#include "base/Errors.h"

namespace zorva::engine {
namespace {

constexpr FT_Pos SubPixels = 64;
// 0x0366A / 0x10000 is about 0.2126, the tangent of 12 degrees. The baseline stays put, and a
// point 10 pixels above it moves about 2 pixels to the right.
constexpr FT_Matrix ItalicShear{0x10000, 0x0366A, 0, 0x10000};  // 12 degrees, in 16.16 fixed point.

std::shared_ptr<FT_LibraryRec_> SharedLibrary() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw Error("FreeType could not be started");
        return std::shared_ptr<FT_LibraryRec_>(opened, FT_Done_FreeType);
    }();
    return library;
}

FT_Pos BoldStrength(int size) {
    return size * SubPixels / 24;
}

int FloorToPixel(FT_Pos value) {
    // The shift rounds towards minus infinity, also below zero: -1 becomes pixel -1, where a
    // division would give 0 and cut off the glyph's edge.
    return static_cast<int>(value >> 6);
}

int CeilToPixel(FT_Pos value) {
    return FloorToPixel(value + SubPixels - 1);
}

}  // namespace

FontFace::FontFace() : library(SharedLibrary()) {}

FontFace::~FontFace() {
    // This runs before the members are destroyed, so the face is closed while its bytes and its
    // library still exist.
    if (face) FT_Done_Face(face);
}

std::shared_ptr<FontFace> FontFace::FromFile(const std::string& path) {
    std::shared_ptr<FontFace> font(new FontFace);
    font->RequireScalable(FT_New_Face(font->library.get(), path.c_str(), 0, &font->face), path);
    return font;
}

std::shared_ptr<FontFace> FontFace::FromBytes(std::string bytes) {
    std::shared_ptr<FontFace> font(new FontFace);
    // Moved into the member before its address is taken, because moving a short string can change
    // where its characters lie.
    font->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(font->bytes.data());
    const auto length = static_cast<FT_Long>(font->bytes.size());
    font->RequireScalable(FT_New_Memory_Face(font->library.get(), data, length, 0, &font->face), "the data");
    return font;
}

const std::vector<std::shared_ptr<FontFace>>& FontFace::SystemFaces() {
    static const std::vector faces{FromFile(ZORVA_LATIN_FONT), FromFile(ZORVA_CHINESE_FONT)};
    return faces;
}

void FontFace::RequireScalable(int error, const std::string& source) const {
    // The error is tested first: after a failed open the face is still null, and the macro would
    // read through it. The units per EM are later a divisor in GetAscent and GetDescent.
    if (error != 0 || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Throw<FormatError>("No scalable font can be read from {}", source);
    }
}

bool FontFace::HasCharacter(char32_t code) const {
    return FT_Get_Char_Index(face, code) != 0;
}

int FontFace::GetAscent(int size) const {
    return static_cast<int>(std::lround(static_cast<double>(face->ascender) * size / face->units_per_EM));
}

int FontFace::GetDescent(int size) const {
    return static_cast<int>(std::lround(static_cast<double>(-face->descender) * size / face->units_per_EM));
}

bool FontFace::LoadOutline(char32_t code, int size, FontStyle style) {
    if (size != currentSize && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    currentSize = size;
    // Unhinted, so that a text keeps its proportions at every canvas scale.
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;

    FT_Outline* outline = &face->glyph->outline;
    if (HasStyle(style, FontStyle::Bold)) FT_Outline_EmboldenXY(outline, BoldStrength(size), BoldStrength(size) / 2);
    if (HasStyle(style, FontStyle::Italic)) FT_Outline_Transform(outline, &ItalicShear);
    return true;
}

GlyphMetrics FontFace::Measure(char32_t code, int size, FontStyle style) {
    if (!LoadOutline(code, size, style)) return {};
    FT_Pos advance = face->glyph->advance.x;
    // A character without an advance, such as a combining mark, keeps none in bold, so that it
    // still stacks on its base.
    if (advance != 0 && HasStyle(style, FontStyle::Bold)) advance += BoldStrength(size);

    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    // The advance rounds to the nearest pixel, but the box rounds outwards so that it covers the
    // whole outline: 70 to 130 in 1/64 pixels becomes pixels 1 to 3.
    return {FloorToPixel(advance + SubPixels / 2), FloorToPixel(box.xMin), FloorToPixel(box.yMin),
            CeilToPixel(box.xMax), CeilToPixel(box.yMax)};
}

void FontFace::Rasterize(char32_t code, int size, FontStyle style, const GlyphMetrics& box, uint8_t* pixels,
                         int stride) {
    if (!LoadOutline(code, size, style)) return;
    FT_Outline_Translate(&face->glyph->outline, -box.minX * SubPixels, -box.minY * SubPixels);

    FT_Bitmap target{};
    target.width = static_cast<unsigned>(box.Width());
    target.rows = static_cast<unsigned>(box.Height());
    target.pitch = -stride;  // Negative: the rows run upwards.
    target.buffer = pixels;
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library.get(), &face->glyph->outline, &target);
}

}  // namespace zorva::engine
