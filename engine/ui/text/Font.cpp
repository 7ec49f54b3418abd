/*
 * Finds, measures and draws glyphs, keeping each one's face, box and atlas place in one table. A
 * request looks the glyph up, then places it, which may double the atlas or, at its largest, mark
 * it full. Either way a rebuild is scheduled with FontService. A full atlas is emptied by
 * BeginRefill, users request again what they show, and EndRefill places what is still missing from
 * this frame's requests. Texture coordinates are worked out anew on each query, so those taken
 * before a growth or refill no longer hold.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>

#include "base/Text.h"
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/FontService.h"

namespace zorva::engine {
namespace {

constexpr int FirstAtlasSide = 512;
/// A refill leaves the rest free, or a text too large for the atlas would make every new glyph cause another.
constexpr int RefillHeight = Font::MaxAtlasSide * 7 / 8;
/// Beyond this, the glyphs that were only ever measured are forgotten.
constexpr size_t MaxKnownGlyphs = 200'000;

}  // namespace

Font::GlyphKey::GlyphKey(char32_t code, int size, FontStyle style)
    : code(code), size(ClampSize(size)), style(static_cast<FontStyle>(static_cast<int>(style) & 3)) {}

size_t Font::GlyphKeyHash::operator()(const GlyphKey& key) const noexcept {
    // Style takes the two lowest bits and size, at most 500, the nine above, so the code starts at
    // bit 11 and the parts do not overlap. Code 65 at size 16 in style 0 gives 133120 + 64 =
    // 133184.
    return static_cast<size_t>(key.code) << 11 | static_cast<size_t>(key.size) << 2 | static_cast<size_t>(key.style);
}

Font::Font(std::shared_ptr<FontFace> face)
    : faces(FontFace::SystemFaces()), atlas(FirstAtlasSide, FirstAtlasSide, TextureFormat::Alpha8) {
    // Put first, the given face wins over the system's for characters both have, and it supplies
    // the ascent and descent.
    if (face) faces.insert(faces.begin(), std::move(face));
}

Font* Font::Default() {
    return Engine::Get<FontService>().GetDefaultFont();
}

FontFace* Font::FaceOf(char32_t code) const {
    const auto found = std::ranges::find_if(faces, [code](const auto& face) { return face->HasCharacter(code); });
    return found != faces.end() ? found->get() : nullptr;
}

Font::Glyph& Font::Lookup(const GlyphKey& key) {
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    // Runs when a new glyph would bring the table to a multiple of the bound. If a sweep frees
    // little, the next waits for the next multiple instead of running at every insertion. Glyphs
    // with a place or requested in the latest request frame stay.
    if (glyphs.size() % MaxKnownGlyphs == MaxKnownGlyphs - 1) {
        std::erase_if(glyphs, [this](const auto& entry) {
            return !entry.second.place && entry.second.requestFrame != requestFrame;
        });
    }
    Glyph& glyph = glyphs[key];
    // A character without a face is stored too, with zero metrics, so the faces are not searched
    // again for it.
    glyph.face = FaceOf(key.code);
    if (glyph.face) glyph.metrics = glyph.face->Measure(key.code, key.size, key.style);
    return glyph;
}

GlyphMetrics Font::Measure(char32_t code, int size, FontStyle style) {
    return Lookup({code, size, style}).metrics;
}

void Font::RequestCharacter(char32_t code, int size, FontStyle style) {
    if (requestFrame != Time::GetFrameCount()) requests.clear();
    // Set before Lookup, whose sweep spares the glyphs of this frame.
    requestFrame = Time::GetFrameCount();

    const GlyphKey key(code, size, style);
    Glyph& glyph = Lookup(key);
    // A glyph joins the list once a frame, however often it is requested.
    if (glyph.requestFrame != requestFrame) requests.push_back(key);
    glyph.requestFrame = requestFrame;
    Engine::Get<FontService>().CountRequest(glyph.metrics);
    Place(key, glyph);
}

void Font::RequestCharactersInTexture(std::u16string_view characters, int size, FontStyle style) {
    while (!characters.empty()) RequestCharacter(TakeCodePoint(characters), size, style);
}

void Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    while (!characters.empty()) RequestCharacter(TakeCodePoint(characters), size, style);
}

std::optional<CharacterInfo> Font::GetCharacterInfo(char32_t code, int size, FontStyle style) const {
    const auto found = glyphs.find({code, size, style});
    // A negative frame marks a glyph that was measured but not requested.
    if (found == glyphs.end() || !found->second.face || found->second.requestFrame < 0) return std::nullopt;
    const Glyph& glyph = found->second;
    if (!glyph.place) return CharacterInfo{{.advance = glyph.metrics.advance}, {}, {}, {}, {}};

    const auto uvAt = [&](int x, int y) {
        // Places are in pixels and survive a growth, but the division does not: x = 128 is 0.25 in
        // an atlas of 512 and 0.125 in one of 1024.
        return Vector2(static_cast<float>(glyph.place->x + x), static_cast<float>(glyph.place->y + y)) /
               atlas.GetSize();
    };
    const int width = glyph.metrics.Width();
    const int height = glyph.metrics.Height();
    return CharacterInfo{glyph.metrics, uvAt(0, height), uvAt(width, height), uvAt(width, 0), uvAt(0, 0)};
}

void Font::Place(const GlyphKey& key, Glyph& glyph) {
    // An empty box needs no room. A glyph that found none earlier is tried again at each request.
    if (glyph.place || glyph.metrics.Width() <= 0 || glyph.metrics.Height() <= 0) return;
    glyph.place = FindRoom(glyph.metrics);
    if (!glyph.place) return;

    // Taken after FindRoom, which may have resized the atlas. At one byte a pixel, place (10, 3)
    // in a width of 512 is byte 1546.
    uint8_t* corner = atlas.GetRawData().data() + glyph.place->y * atlas.GetWidth() + glyph.place->x;
    glyph.face->Rasterize(key.code, key.size, key.style, glyph.metrics, corner, atlas.GetWidth());
    atlas.ApplyRows(glyph.place->y, glyph.metrics.Height());
}

std::optional<ShelfPacker::Place> Font::FindRoom(const GlyphMetrics& box) {
    while (true) {
        const int height = isRefilling ? RefillHeight : atlas.GetHeight();
        if (const auto place = packer.Add(box.Width(), box.Height(), atlas.GetWidth(), height)) return place;
        // During a refill a miss neither grows the atlas nor schedules another rebuild, so refills
        // cannot chain.
        if (isRefilling) return std::nullopt;

        Engine::Get<FontService>().ScheduleRebuild(*this);
        isFull = atlas.GetWidth() == MaxAtlasSide;
        if (isFull) return std::nullopt;
        GrowAtlas();
    }
}

void Font::GrowAtlas() {
    const int side = atlas.GetWidth();
    const ByteArray old(atlas.GetRawData().begin(), atlas.GetRawData().end());
    atlas.Resize(side * 2, side * 2);
    for (int row = 0; row < side; ++row) {
        // Rows keep their number and column, so existing places stay valid, but the stride
        // doubles: row 1 of a 512 atlas moves from byte 512 to 1024.
        std::copy_n(old.begin() + row * side, side, atlas.GetRawData().begin() + row * side * 2);
    }
    atlas.Apply();
}

void Font::BeginRefill() {
    if (!isFull) return;
    isFull = false;
    isRefilling = true;
    packer.Clear();
    std::ranges::fill(atlas.GetRawData(), 0);
    atlas.Apply();

    // A list from an earlier frame is stale, and EndRefill would otherwise draw its glyphs again.
    if (requestFrame != Time::GetFrameCount()) requests.clear();
    std::erase_if(glyphs, [](const auto& entry) { return entry.second.requestFrame != Time::GetFrameCount(); });
    // Glyphs of this frame stay known without a place, since whoever requested them may not ask
    // again before EndRefill.
    for (auto& [key, glyph] : glyphs) glyph.place.reset();
}

void Font::EndRefill() {
    if (!isRefilling) return;
    // Those already placed during the refill are passed over. The flag falls last, so that these
    // too keep to RefillHeight.
    for (const GlyphKey& key : requests) Place(key, Lookup(key));
    isRefilling = false;
}

void Font::Describe(TypeBuilder<Font>& type) {
    type.Base<Asset>()
        .StaticProperty("Default", &Font::Default)
        .Property("texture", &Font::GetTexture)
        .Method(
            "HasCharacter",
            [](Font& self, std::string_view text) { return !text.empty() && self.HasCharacter(TakeCodePoint(text)); })
        .Method("RequestCharactersInTexture",
                Overload<std::string_view, int, FontStyle>(&Font::RequestCharactersInTexture), {FontStyle::Normal});
}

}  // namespace zorva::engine
