#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/ShelfPacker.h"

namespace zorva::engine {

/// A glyph's box in pixels, and where its corners lie in the font's texture.
struct CharacterInfo : GlyphMetrics {
    Vector2 uvTopLeft;
    Vector2 uvTopRight;
    Vector2 uvBottomRight;
    Vector2 uvBottomLeft;
};

/// A typeface with one atlas, into which glyphs are drawn on request. Characters that the typeface lacks come from
/// the system's fonts.
///
/// A glyph that was requested stays in the atlas for the rest of the frame. The atlas grows up to a bound, and is then
/// emptied and refilled; either changes the texture coordinates, which FontService announces before the frame is drawn.
/// Chat text chooses sizes and styles, so every size is clamped and every style masked.
class Font : public Asset {
public:
    static constexpr int MaxSize = 500;
    static constexpr int MaxAtlasSide = 2048;

    static void Describe(TypeBuilder<Font>& type);

    /// Without a face it is the system's font.
    explicit Font(std::shared_ptr<FontFace> face = nullptr);
    /// The system's font, owned by the engine.
    static Font* Default();

    static int ClampSize(int size) { return math::Clamp(size, 1, MaxSize); }

    bool HasCharacter(char32_t code) const { return FaceOf(code) != nullptr; }
    /// The pixels that a line takes above and below its baseline.
    int GetAscent(int size) const { return faces.front()->GetAscent(ClampSize(size)); }
    int GetDescent(int size) const { return faces.front()->GetDescent(ClampSize(size)); }
    /// Leaves the atlas alone. All zero for a character that the font lacks.
    GlyphMetrics Measure(char32_t code, int size, FontStyle style = FontStyle::Normal);

    void RequestCharacter(char32_t code, int size, FontStyle style = FontStyle::Normal);
    void RequestCharactersInTexture(std::u16string_view characters, int size, FontStyle style = FontStyle::Normal);
    void RequestCharactersInTexture(std::string_view characters, int size, FontStyle style = FontStyle::Normal);
    /// Nothing for a glyph that was not requested or that the font lacks. One that found no room in the atlas has its
    /// advance and an empty box.
    std::optional<CharacterInfo> GetCharacterInfo(char32_t code, int size, FontStyle style = FontStyle::Normal) const;

    /// The same object for the font's whole life.
    Texture2D* GetTexture() { return &atlas; }

private:
    friend class FontService;

    /// A character with a valid size and style.
    struct GlyphKey {
        GlyphKey(char32_t code, int size, FontStyle style);
        bool operator==(const GlyphKey&) const = default;

        char32_t code;
        int size;
        FontStyle style;
    };

    struct GlyphKeyHash {
        size_t operator()(const GlyphKey& key) const noexcept;
    };

    struct Glyph {
        FontFace* face = nullptr;  ///< Null when no face has the character.
        GlyphMetrics metrics;
        std::optional<ShelfPacker::Place> place;
        int requestFrame = -1;
    };

    FontFace* FaceOf(char32_t code) const;
    Glyph& Lookup(const GlyphKey& key);
    void Place(const GlyphKey& key, Glyph& glyph);
    std::optional<ShelfPacker::Place> FindRoom(const GlyphMetrics& box);
    void GrowAtlas();
    /// Empties a full atlas; its users then request what they still show.
    void BeginRefill();
    void EndRefill();

    std::vector<std::shared_ptr<FontFace>> faces;
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;
    Texture2D atlas;
    ShelfPacker packer;
    /// The glyphs requested in `requestFrame`, in order.
    std::vector<GlyphKey> requests;
    int requestFrame = -1;
    bool isFull = false;
    bool isRefilling = false;
};

}  // namespace zorva::engine
