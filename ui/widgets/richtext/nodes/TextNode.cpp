/*
 * Measures a text, groups its characters into elements and lays them out in two passes. Filling
 * takes the advances from the font cache, lets the label's segmenter group them and hands the
 * elements to the line filler. Rendering walks the same elements over the finished lines and gives
 * the cache one run for each unbroken stretch. The elements only point into the node's widths, so
 * these must stay untouched between the passes.
 */
#include "ui/widgets/richtext/nodes/TextNode.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "ui/widgets/richtext/FontCache.h"
#include "ui/widgets/richtext/drawing/RenderCache.h"

namespace zorva::ui::richtext {

/// Walks one node's elements along the filled lines, and cuts its text into runs at line breaks and obstacles.
class TextNode::Helper {
public:
    Helper(TextNode& node, RenderPen& pen)
        : node(node), pen(pen), pt(pen.x, pen.tops[pen.yline]), alignedX(node.AlignedFormatting(pen)) {}

    void Draw() {
        int breaks = 0;
        for (const Element& element : node.d_widthList) {
            if (FindRoom(element)) {
                pen.x += element.totalWidth;
                runEnd += element.count();
            } else if (++breaks == node.lineCount) {
                break;
            } else {
                Wrap(element);
            }
            if (!pen.IsOnLine()) return;
        }
        DrawCurrent();
        if (node.d_bNewLine) pen.NextLine(node.NextLineX);
    }

private:
    bool IsFree(float x, float width, float& beyond) const {
        return node.owner->around().isContain({x, pt.y, width, node.size.y}, beyond);
    }

    /// Moves the pen past the areas in the element's way, and tells whether it then fits in the line.
    bool FindRoom(const Element& element) {
        for (float beyond = 0; pen.x + element.totalWidth <= pen.maxWidth; pt.x = pen.x = beyond) {
            if (IsFree(pen.x, element.totalWidth, beyond)) return true;
            // The run must go out before the pen jumps, because its width is pen.x - pt.x. If it
            // spans 0 to 40 and the area ends at 95, it is 40 wide and the next starts at 100.
            DrawCurrent();
        }
        return false;
    }

    void Wrap(const Element& element) {
        if (pen.x != 0) BreakLine();
        for (const float width : element.widthList) {
            // A lone character, or one at x 0, goes down even if it is too wide, since another
            // line would give it no more room.
            if (element.count() > 1 && pen.x != 0 && pen.x + width > pen.maxWidth) BreakLine();
            pen.x += width;
            ++runEnd;
        }
    }

    void DrawCurrent() {
        if (runStart == runEnd) return;
        // Widths and text share their indices, so a segmenter that left out an entry would shift
        // the later runs.
        const std::u16string_view run = std::u16string_view(node.d_text).substr(runStart, runEnd - runStart);
        pen.cache.cacheText(pen.yline, node, run, {pt.x + alignedX, pt.y, pen.x - pt.x, node.size.y});
        runStart = runEnd;
    }

    /// The two passes may break differently, so text that finds no further line stays on the last, unless that is
    /// where filling gave up.
    void BreakLine() {
        if (!pen.IsOnLine()) return;
        DrawCurrent();
        pen.NextLine(node.NextLineX);
        pt = {0, pen.tops[pen.yline]};
        if (!pen.IsOnLine()) {
            if (pen.isCut) return;
            --pen.yline;
        }
        alignedX = node.AlignedFormatting(pen, node.NextLineX);
        // Probes a strip one unit wide where the line starts. alignedX comes off because
        // DrawCurrent adds it again.
        if (float beyond = 0; !IsFree(alignedX, 1, beyond)) pt.x = pen.x = beyond - alignedX;
    }

    TextNode& node;
    RenderPen& pen;
    /// Where the current run starts, at the top of its line.
    engine::Vector2 pt;
    float alignedX;
    size_t runStart = 0;
    size_t runEnd = 0;
};

void TextNode::SetConfig(const Config& c) {
    NodeBase::SetConfig(c);
    d_font = c.font;
    d_fontSize = c.bestFit ? std::clamp(c.fontSize, SmallestBestFit, LargestBestFit) : c.fontSize;
    d_fontStyle = c.fontStyle;
    d_bUnderline = c.isUnderline;
    d_bStrickout = c.isStrickout;
    d_bDynUnderline = c.isDyncUnderline;
    d_bDynStrickout = c.isDyncStrickout;
    d_dynSpeed = c.dyncSpeed;
    effect = c.effect;
}

void TextNode::UpdateWidthList(float pixelsPerUnit) {
    // The old elements point into charWidths, which the resize below may move.
    d_widthList.clear();
    if (d_text.empty() || !d_font) return;
    engine::Font& font = *d_font;
    const int pixelSize = FontCache::PixelSize(d_fontSize, pixelsPerUnit);
    const float spacing = owner->GetWordSpacing(&font);
    charWidths.resize(d_text.size());
    std::ranges::transform(d_text, charWidths.begin(), [&](char16_t ch) {
        // An advance of 18 pixels and a spacing of 2, at 2 pixels per unit, make 10.
        return (static_cast<float>(FontCache::GetAdvance(font, pixelSize, d_fontStyle, ch)) + spacing) / pixelsPerUnit;
    });

    d_widthList.reserve(d_text.size());
    if (const auto segmenter = owner->elementSegment()) {
        segmenter->Segment(d_text, charWidths, d_widthList);
    } else {
        // By reference, because the element keeps a pointer to the entry; a copy would be gone
        // after its turn.
        for (const float& width : charWidths) d_widthList.emplace_back(std::span(&width, 1));
    }
    size = {0, static_cast<float>(FontCache::GetLineHeight(font, pixelSize)) / pixelsPerUnit};
    for (const Element& element : d_widthList) size.x += element.totalWidth;
}

void TextNode::fill(LineFiller& filler) {
    UpdateWidthList(filler.pixelsPerUnit);
    FillWith(filler, d_widthList);
}

void TextNode::render(RenderPen& pen) {
    // The helper reads the pen's line as soon as it is built.
    if (d_font && pen.IsOnLine()) Helper(*this, pen).Draw();
}

engine::CharacterInfo TextNode::GetLineCharacterInfo() const {
    constexpr int Size = 20;
    // The glyph is requested before its metrics are read, and default ones stand in if there are
    // none. The node must have a font.
    d_font->RequestCharacter('_', Size, engine::FontStyle::Bold);
    return d_font->GetCharacterInfo('_', Size, engine::FontStyle::Bold).value_or(engine::CharacterInfo());
}

void TextNode::Describe(TypeBuilder<TextNode>& type) {
    type.Base<NodeBase>().Property("d_text", [](TextNode& self) { return self.d_text; });
}

void HyperlinkNode::SetEnter(bool value) {
    isEnter = value;
    // A released node has no label left and just keeps the flag.
    if (owner) owner->SetRenderDirty();
}

void HyperlinkNode::Describe(TypeBuilder<HyperlinkNode>& type) {
    type.Base<TextNode>().Field("d_link", &HyperlinkNode::d_link);
}

}  // namespace zorva::ui::richtext
