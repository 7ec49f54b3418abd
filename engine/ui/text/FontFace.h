#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text/TextStyle.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zorva::engine {

/// The box of a glyph around the pen on the baseline, in whole pixels with y up.
struct GlyphMetrics {
    int advance = 0;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    int Width() const { return maxX - minX; }
    int Height() const { return maxY - minY; }
};

/// One scalable typeface, measured and rasterised by FreeType. Bold and italic are made from the regular outlines.
/// Shared by the fonts that use it.
class FontFace {
public:
    /// Both throw when the data is not a scalable font.
    static std::shared_ptr<FontFace> FromFile(const std::string& path);
    static std::shared_ptr<FontFace> FromBytes(std::string bytes);
    /// The installed faces for alphabets and for Chinese, opened once. Throws when one is not installed.
    static const std::vector<std::shared_ptr<FontFace>>& SystemFaces();

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    bool HasCharacter(char32_t code) const;
    /// The pixels that a line takes above and below the baseline; both are positive.
    int GetAscent(int size) const;
    int GetDescent(int size) const;

    /// A glyph whose outline is damaged measures as empty.
    GlyphMetrics Measure(char32_t code, int size, FontStyle style);
    /// Writes coverage over the box that `Measure` gave, bottom row first, rows `stride` bytes apart.
    void Rasterize(char32_t code, int size, FontStyle style, const GlyphMetrics& box, uint8_t* pixels, int stride);

private:
    FontFace();
    void RequireScalable(int error, const std::string& source) const;
    bool LoadOutline(char32_t code, int size, FontStyle style);

    std::shared_ptr<FT_LibraryRec_> library;
    std::string bytes;  // FreeType reads from it for as long as the face is open.
    FT_FaceRec_* face = nullptr;
    int currentSize = 0;
};

}  // namespace zorva::engine
