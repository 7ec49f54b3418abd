/*
 * Turns entries placed in layout space into quads in the label's own space. An entry derives a
 * corner or a baseline from its alignment and the height of its line, `ToLocal` converts that
 * point, and the quads go into the batch's mesh or, through `AnimatedDrawOf`, to a draw object
 * that the owner gives for a key. In layout space y grows downwards, after `ToLocal` upwards.
 * `OnLineYCheck` has to have run for the texts of a line before `GetBaseline` reads the extents
 * that it leaves in the shared line.
 */
#include "ui/widgets/richtext/drawing/RenderEntries.h"

#include <algorithm>
#include <limits>

#include "ui/widgets/richtext/FontCache.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/drawing/AnimatedDraws.h"

namespace zorva::ui::richtext {

using engine::MeshBuilder;
using engine::Vector2;

namespace {

/// In units below the baseline.
constexpr float UnderlineDrop = 2;
/// In pixels.
constexpr float LineThickness = 2;
/// In units above its line, for a cartoon that is aligned to the top.
constexpr float CartoonLift = 12;

SpriteQuad QuadOf(const BaseData& data, Vector2 leftBottom, const RenderTarget& target) {
    return {target.ToLocal(leftBottom), data.m_Rect.Size(), data.node->d_color};
}

/// `setUp` is for a new one. Such a draw object blinks with the node, but never swings.
template <class Draw, class SetUp>
Draw& AnimatedDrawOf(const DrawKey& key, const RenderTarget& target, SetUp setUp) {
    // A known key may give back an object made for an earlier entry, so a `DrawType` has to go
    // with one `Draw` class throughout, or the cast fails.
    return Require(CheckedCast<Draw>(target.owner.GetDraw(key, [&](DrawObject& created) {
        Draw& draw = Require(CheckedCast<Draw>(&created));
        draw.SetOpenAlpha(key.isBlink);
        draw.SetOpenOffset(false);
        setUp(draw);
    })));
}

void AddGlyph(MeshBuilder& mesh, const engine::CharacterInfo& glyph, Vector2 min, Vector2 max, engine::Color32 color) {
    // The corners of a glyph in the atlas need not be in order, so the bounds are sorted per axis,
    // while each vertex keeps the uv of its own corner.
    const Vector2 uvMin = Vector2::Min(glyph.uvBottomLeft, glyph.uvTopRight);
    const Vector2 uvMax = Vector2::Max(glyph.uvBottomLeft, glyph.uvTopRight);
    const auto corner = [&](float x, float y, Vector2 uv) {
        return engine::MakeUIVertex({x, y}, color, uv, {uvMin.x, uvMin.y, uvMax.x, uvMax.y});
    };
    mesh.AddQuad(std::array{corner(min.x, max.y, glyph.uvTopLeft), corner(max.x, max.y, glyph.uvTopRight),
                            corner(max.x, min.y, glyph.uvBottomRight), corner(min.x, min.y, glyph.uvBottomLeft)});
}

}  // namespace

Vector2 RenderTarget::ToLocal(Vector2 point) const {
    // The offset is in layout space, so it has to be added before y is flipped.
    point += offset;
    Tools::LB2LT(point, areaHeight);
    return point;
}

bool BaseData::isContain(Vector2 pos) const {
    engine::Rect box = m_Rect;
    if (line) box.y += line->size.y - box.height;
    return box.Contains(pos);
}

// Entries share a draw object only if type, source, blinking and swing rectangle all agree. The
// source counts by address, not by content.
DrawKey BaseData::KeyFor(DrawType type, const void* source) const {
    return {type, reinterpret_cast<intptr_t>(source), node->d_bBlink, node->d_rectOffset};
}

LineAlignment BaseData::AlignmentIn(const Owner& owner) const {
    return node->lineAlignment == LineAlignment::Default ? owner.lineAlignment() : node->lineAlignment;
}

// With y 100, a height of 16 and a line of 40, spare is 24: the bottom edge lies at 116 for Top,
// 128 for Center and 140 for Bottom. Without a line there is no spare, and all alignments agree.
Vector2 BaseData::GetStartLeftBottom(const Owner& owner) const {
    const float spare = line ? line->size.y - m_Rect.height : 0;
    switch (AlignmentIn(owner)) {
        case LineAlignment::Center: return {m_Rect.x, m_Rect.YMax() + spare * 0.5f};
        case LineAlignment::Bottom: return {m_Rect.x, m_Rect.YMax() + spare};
        default: return {m_Rect.x, m_Rect.YMax()};
    }
}

void TextData::OnLineYCheck(float pixelsPerUnit) const {
    engine::Font* font = Node().d_font.get();
    if (!font) return;
    const int size = FontCache::PixelSize(Node().d_fontSize, pixelsPerUnit);
    for (const char16_t ch : text) {
        const engine::GlyphMetrics glyph = font->Measure(ch, size, Node().d_fontStyle);
        // A character with neither advance nor height leaves no ink, so it must not widen the
        // line.
        if (glyph.advance == 0 && glyph.Height() == 0) continue;
        line->minY = std::min(line->minY, static_cast<float>(glyph.minY));
        line->maxY = std::max(line->maxY, static_cast<float>(glyph.maxY));
    }
}

// Only a text at the left or top edge has a say in that direction. The first character is read
// unchecked, so the text must not be empty.
void TextData::OnAlignByGeometry(Vector2& offset, float pixelsPerUnit) const {
    if (!Node().d_font) return;
    const int size = FontCache::PixelSize(Node().d_fontSize, pixelsPerUnit);
    if (m_Rect.x == 0) offset.x = static_cast<float>(Node().d_font->Measure(text[0], size, Node().d_fontStyle).minX);
    if (m_Rect.y == 0) offset.y = std::max(offset.y, line->size.y - line->fontHeight() / pixelsPerUnit);
}

// Extents are in pixels, the rest in units. At one pixel per unit, a line of 40 with a
// `fontHeight()` of 32 and a `maxY` of 24 puts the baseline 24 below its top for Top, 28 for
// Center and 32 for Bottom.
Vector2 TextData::GetBaseline(const RenderTarget& target) const {
    const float ascent = line->maxY / target.pixelsPerUnit;
    const float spare = line->size.y - line->fontHeight() / target.pixelsPerUnit;
    switch (AlignmentIn(target.owner)) {
        case LineAlignment::Top: return {m_Rect.x, m_Rect.y + ascent};
        case LineAlignment::Center: return {m_Rect.x, m_Rect.y + ascent + spare * 0.5f};
        case LineAlignment::Bottom: return {m_Rect.x, m_Rect.y + ascent + spare};
        default: return {m_Rect.x, m_Rect.YMax()};
    }
}

void TextData::Render(MeshBuilder& mesh, const RenderTarget& target) const {
    const TextNode& style = Node();
    const Vector2 origin = target.ToLocal(GetBaseline(target));
    // Static lines are added within the same run as the glyphs, so that the effect covers both.
    // Glyphs come first, since the strike line needs their middle.
    Tools::AddWithEffect(mesh, style.effect, [&](MeshBuilder& run) {
        const float middle = AddGlyphs(run, origin, target);
        if (style.d_bUnderline || style.d_bDynUnderline)
            AddLine(run, {origin.x, origin.y - UnderlineDrop}, style.d_bDynUnderline, target);
        if (style.d_bStrickout || style.d_bDynStrickout)
            AddLine(run, {origin.x, middle + 1 / target.pixelsPerUnit}, style.d_bDynStrickout, target);
    });
}

float TextData::AddGlyphs(MeshBuilder& mesh, Vector2 origin, const RenderTarget& target) const {
    // The font is used unchecked: only an entry for which `IsVisible` holds may be rendered.
    engine::Font& font = *Node().d_font;
    const int size = FontCache::PixelSize(Node().d_fontSize, target.pixelsPerUnit);
    const engine::FontStyle style = Node().d_fontStyle;
    const engine::Color32 color = Node().currentColor();
    const float spacing = target.owner.GetWordSpacing(&font);
    // All first, since a request may move the glyphs that came before it.
    for (const char16_t ch : text) font.RequestCharacter(ch, size, style);

    float pen = 0;
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    // The pen and the glyph's extents are in pixels: at 2 pixels per unit, a pen at 10 and a
    // `minX` of 1 give a point 5.5 units right of the origin.
    const auto pointAt = [&](int x, int y) {
        return origin + Vector2(pen + static_cast<float>(x), static_cast<float>(y)) / target.pixelsPerUnit;
    };
    for (const char16_t ch : text) {
        const std::optional<engine::CharacterInfo> glyph = font.GetCharacterInfo(ch, size, style);
        if (!glyph) continue;
        const Vector2 min = pointAt(glyph->minX, glyph->minY);
        const Vector2 max = pointAt(glyph->maxX, glyph->maxY);
        AddGlyph(mesh, *glyph, min, max, color);
        bottom = std::min(bottom, min.y);
        top = std::max(top, max.y);
        pen += static_cast<float>(glyph->advance) + spacing;
    }
    // Without a single glyph the bounds are still crossed, and the baseline stands in for the
    // middle.
    return bottom <= top ? (bottom + top) / 2 : origin.y;
}

void TextData::AddLine(MeshBuilder& mesh, Vector2 start, bool isDynamic, const RenderTarget& target) const {
    const TextNode& style = Node();
    const engine::CharacterInfo ink = style.GetLineCharacterInfo();
    // All of the line samples one point, the centre of the ink glyph.
    const Vector2 uv = (ink.uvBottomLeft + ink.uvTopRight) / 2;
    const float thickness = LineThickness / target.pixelsPerUnit;
    if (!isDynamic) return Tools::AddLine(mesh, start, uv, m_Rect.width, thickness, style.currentColor());

    // A dynamic line leaves the mesh of the text, so its effect is passed along with it. Both
    // flags come from the style, so if a node has both dynamic lines, they share one draw object.
    DrawKey key = KeyFor(DrawType::Outline, texture.get());
    key.isDynUnderline = style.d_bDynUnderline;
    key.isDynStrickout = style.d_bDynStrickout;
    AnimatedDrawOf<OutlineDraw>(key, target, [this](OutlineDraw& draw) {
        draw.m_Texture = texture;
    }).AddLine({start, m_Rect.width, thickness, uv, style.currentColor(), style.d_dynSpeed, style.effect});
}

void SpriteData::Render(MeshBuilder& mesh, const RenderTarget& target) const {
    if (const engine::Sprite* image = sprite.Image())
        QuadOf(*this, GetStartLeftBottom(target.owner), target).Gen(mesh, image->GetOuterUV());
}

void ISpriteData::Render(MeshBuilder&, const RenderTarget& target) const {
    AnimatedDrawOf<ISpriteDraw>(KeyFor(DrawType::ISprite, sprite.Identity()), target, [this](ISpriteDraw& draw) {
        draw.sprite = sprite;
    }).Add(QuadOf(*this, GetStartLeftBottom(target.owner), target));
}

void CartoonData::Render(MeshBuilder&, const RenderTarget& target) const {
    Vector2 leftBottom = GetStartLeftBottom(target.owner);
    // Subtracting raises the cartoon, as y still grows downwards here.
    if (AlignmentIn(target.owner) == LineAlignment::Top) leftBottom.y -= CartoonLift;
    AnimatedDrawOf<CartoonDraw>(KeyFor(DrawType::Cartoon, cartoon.get()), target, [this](CartoonDraw& draw) {
        draw.cartoon = cartoon;
    }).Add(QuadOf(*this, leftBottom, target));
}

}  // namespace zorva::ui::richtext
