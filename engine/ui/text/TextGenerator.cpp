/*
 * Lays a text out in pixels. Populate reads it into styled characters, chooses a size if best fit
 * is on, breaks the characters into rows and gives each a cursor; BuildVertices then makes quads
 * from that layout, so it has to come after. The styled characters and their advances share one
 * index, and MeasureRow fills in the advances that placing and ink measuring read. The preferred
 * sizes run Populate with limits lifted, and so replace the layout that the generator held.
 */
#include "engine/ui/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/LineBreaking.h"
#include "engine/ui/text/TextBounds.h"

namespace zorva::engine {
namespace {

/// Lets a text fit a rectangle that was sized to it, although the size went through units and back to pixels.
constexpr float FitTolerance = 0.01f;
constexpr float SpacesPerTab = 4;

bool HasQuad(char32_t code) {
    // Tabs and line feeds lie below the space and get no quad. The space itself does get one,
    // though without width.
    return code >= U' ';
}

}  // namespace

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& newSettings) {
    SetInput(text, newSettings);
    // SetInput has already cleared the rows, characters and lines, so without a font the result is
    // empty rather than the previous layout.
    if (!settings.font) return;
    if (settings.resizeTextForBestFit) fontSize = FindBestFitSize();
    // The return value is not needed: when the height runs out, the rows that fitted remain and
    // are placed.
    BreakRows(settings.verticalOverflow == VerticalWrapMode::Truncate ? Extents().y : Unbounded);
    PlaceRows();
}

float TextGenerator::GetPreferredWidth(std::string_view text, TextGenerationSettings unwrapped) {
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Called for the layout it leaves behind; its height is dropped and the width is read from the
    // rows.
    GetPreferredHeight(text, std::move(unwrapped));
    return TextWidth();
}

float TextGenerator::GetPreferredHeight(std::string_view text, TextGenerationSettings unbounded) {
    unbounded.verticalOverflow = VerticalWrapMode::Overflow;
    // With best fit on, the preferred size is that of the text at its largest size, not at the
    // size that would fit the present rectangle.
    if (unbounded.resizeTextForBestFit) unbounded.fontSize = unbounded.resizeTextMaxSize;
    unbounded.resizeTextForBestFit = false;
    Populate(text, unbounded);
    return TextHeight();
}

void TextGenerator::SetInput(std::string_view text, const TextGenerationSettings& newSettings) {
    // Two texts that begin alike as far as the bound are laid out alike.
    const std::string_view laidOut = ReadableText(text, newSettings.richText);
    // Reading and parsing are skipped when only other settings changed. The comparison needs the
    // previous settings, so they are replaced further down.
    if (laidOut != source || newSettings.richText != settings.richText) {
        source = laidOut;
        ReleaseSlack(source, source.size());
        ReadUnits(laidOut);
        GlyphBudget budget;
        ParseTextMarkup(units, newSettings.richText, styled, budget);
        if (laidOut.size() < text.size() || budget.WasCut()) LogCutText("Text", units);
        units.resize(styled.size());
        advances.resize(styled.size());
        // What the last text needed, when it was longer.
        ReleaseSlack(styled, styled.size());
        ReleaseSlack(advances, advances.size());
        // One more than the characters: PlaceRows adds a closing entry behind the last one, and a
        // final line feed opens an extra row.
        ReleaseSlack(characters, units.size() + 1);
        ReleaseSlack(rows, units.size() + 1);
        ReleaseSlack(lines, units.size() + 1);
        ReleaseSlack(vertices, 4 * units.size());
    }
    settings = newSettings;
    fontSize = settings.fontSize;
    rows.clear();
    characters.clear();
    lines.clear();
}

void TextGenerator::ReadUnits(std::string_view text) {
    units.clear();
    while (!text.empty()) AppendCodePoint(units, TakeCodePoint(text));
    ReleaseSlack(units, units.size());
}

int TextGenerator::FindBestFitSize() {
    int low = Font::ClampSize(settings.resizeTextMinSize);
    int high = Font::ClampSize(settings.resizeTextMaxSize);
    while (low < high) {
        // Rounds up so that the search ends: between 10 and 11 it tries 11, whereas trying 10
        // would leave both bounds as they were. From 10 to 14 with 12 as the largest fit, it tries
        // 12, then 13, and returns 12. If nothing fits, the smallest size is returned untested.
        const int middle = (low + high + 1) / 2;
        if (FitsAt(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

bool TextGenerator::FitsAt(int size) {
    fontSize = size;
    // The width needs its own test, since a word that cannot be broken, or a text that does not
    // wrap, can be wider than the rectangle. The trial leaves its size and rows behind; Populate
    // sets the size and breaks the rows again.
    return BreakRows(Extents().y) && TextWidth() <= Extents().x + FitTolerance;
}

bool TextGenerator::BreakRows(float maxHeight) {
    const float maxWidth = settings.horizontalOverflow == HorizontalWrapMode::Wrap ? Extents().x : Unbounded;
    rows.clear();
    size_t start = 0;
    float depth = 0;
    while (true) {
        Row row = MeasureRow(start, maxWidth + FitTolerance);
        MeasureHeight(row);
        // Only the row's place is rounded, while the running depth keeps its fraction. Rows of 15
        // pixels at a spacing of 1.1 start at 0, 17 and 33; adding up rounded steps would put the
        // third at 34.
        row.depth = std::round(depth);
        if (row.depth + row.Height() > maxHeight + FitTolerance) return false;
        rows.push_back(row);

        // A final line feed opens one more, empty row, where a caret can stand.
        const bool endsWithLineFeed = row.end > row.start && styled[row.end - 1].code == U'\n';
        if (row.end == styled.size() && !endsWithLineFeed) return true;
        // Each row takes at least one character unless the text is used up, so the loop ends.
        start = row.end;
        depth += row.Height() * settings.lineSpacing;
    }
}

TextGenerator::Row TextGenerator::MeasureRow(size_t start, float maxWidth) {
    Row row{start, start};
    // The row as it stood at the latest place where it may break. With characters 10 wide and a
    // limit of 35, "ab cd" overflows at c and goes back to the break behind the space: the row
    // ends at index 3 with a width of 20, as the space is not counted.
    Row atLastBreak = row;
    float pen = 0;
    char32_t previous = StyledCharacter::Hidden;
    for (; row.end < styled.size(); ++row.end) {
        const char32_t code = styled[row.end].code;
        const float advance = advances[row.end] = Advance(styled[row.end]);
        if (code == StyledCharacter::Hidden) continue;
        if (code == U'\n') return {start, row.end + 1, pen <= maxWidth ? pen : row.width};

        // The width is still 0 while only spaces have been read, so leading spaces stay with the
        // word that follows instead of forming a row alone.
        if (row.width > 0 && CanBreakBetween(previous, code)) atLastBreak = row;
        if (!IsBreakingSpace(code)) {
            // The first character always stays, so that a narrow rectangle cannot stall the layout.
            if (pen > 0 && advance > 0 && pen + advance > maxWidth) return atLastBreak.end > start ? atLastBreak : row;
            row.width = pen + advance;
        }
        pen += advance;
        previous = code;
    }
    if (pen <= maxWidth) row.width = pen;  // Trailing spaces count unless they hang over the edge.
    return row;
}

void TextGenerator::MeasureHeight(Row& row) const {
    int largest = 0;
    for (size_t i = row.start; i < row.end; ++i) {
        if (HasQuad(styled[i].code)) largest = std::max(largest, PixelSize(styled[i]));
    }
    // A row without drawn characters, such as an empty line, takes the height of an unstyled
    // character.
    if (largest == 0) largest = PixelSize({});
    row.ascent = static_cast<float>(settings.font->GetAscent(largest));
    row.descent = static_cast<float>(settings.font->GetDescent(largest));
}

/// The box of a row's glyphs around the start of its baseline.
TextGenerator::Ink TextGenerator::MeasureInk(const Row& row) const {
    Ink ink;
    float pen = 0;
    for (size_t i = row.start; i < row.end; pen += advances[i++]) {
        const StyledCharacter& character = styled[i];
        if (!HasQuad(character.code)) continue;
        const GlyphMetrics glyph =
            settings.font->Measure(character.code, PixelSize(character), settings.fontStyle | character.style);
        // Blank glyphs such as spaces have no box and must not stretch the ink.
        if (glyph.Width() == 0) continue;
        ink.left = std::min(ink.left, pen + static_cast<float>(glyph.minX));
        ink.right = std::max(ink.right, pen + static_cast<float>(glyph.maxX));
        ink.bottom = std::min(ink.bottom, static_cast<float>(glyph.minY));
        ink.top = std::max(ink.top, static_cast<float>(glyph.maxY));
    }
    // Nothing visible was found if the sides are still in reverse order; the row's width and line
    // height then stand in for the ink.
    return ink.left <= ink.right ? ink : Ink{0, row.width, -row.descent, row.ascent};
}

float TextGenerator::TopOfText() const {
    float blankAbove = 0;
    float blankBelow = 0;
    if (settings.alignByGeometry && !rows.empty()) {
        blankAbove = rows.front().ascent - MeasureInk(rows.front()).top;
        blankBelow = rows.back().descent + MeasureInk(rows.back()).bottom;
    }
    // In a rectangle 100 high with its pivot in the middle, a text of 40 leaves 60 spare. With
    // half of that above, the top is 50 - 30 = 20 over the pivot. When aligning by geometry, the
    // blank strips count as spare, and adding the upper one back lets the ink itself meet the
    // edge.
    const float spare = Extents().y - (TextHeight() - blankAbove - blankBelow);
    return (1 - settings.pivot.y) * Extents().y - std::round(spare * ShareAbove(settings.textAnchor)) + blankAbove;
}

float TextGenerator::LeftOfRow(const Row& row) const {
    const Ink box = settings.alignByGeometry ? MeasureInk(row) : Ink{0, row.width};
    const float spare = Extents().x - (box.right - box.left);
    // Subtracting the box's left side moves the ink, not the pen, to the aligned position. A row
    // wider than the rectangle has negative spare, so it sticks out according to its alignment.
    return -settings.pivot.x * Extents().x + std::round(spare * ShareLeft(settings.textAnchor)) - box.left;
}

void TextGenerator::PlaceRows() {
    const float top = TopOfText();
    // Used as it is when not even one row fitted, so that the closing entry still has a position.
    Vector2 cursor(LeftOfRow({}), top);
    for (const Row& row : rows) {
        cursor = Vector2(LeftOfRow(row), top - row.depth);
        lines.push_back(
            {static_cast<int>(row.start), cursor.y, row.Height(), row.Height() * (settings.lineSpacing - 1)});
        for (size_t i = row.start; i < row.end; ++i) {
            characters.push_back({cursor, advances[i]});
            cursor.x += advances[i];
        }
    }
    characters.push_back({cursor, 0});
}

const std::vector<Vertex>& TextGenerator::BuildVertices() {
    vertices.clear();
    if (!settings.font) return vertices;

    // All requests come first: one of them may enlarge the atlas, which changes every texture coordinate.
    for (size_t i = 0; i < static_cast<size_t>(GetCharacterCountVisible()); ++i) {
        const StyledCharacter& character = styled[i];
        if (!HasQuad(character.code)) continue;
        settings.font->RequestCharacter(character.code, PixelSize(character), settings.fontStyle | character.style);
    }
    for (const Row& row : rows) {
        for (size_t i = row.start; i < row.end; ++i) {
            // A cursor marks the top of its row, whereas glyph boxes are measured from the
            // baseline, which lies the row's ascent lower. Rows follow each other without holes
            // from index 0, so i also finds the right cursor.
            if (HasQuad(styled[i].code)) AddQuad(styled[i], characters[i].cursorPos - Vector2(0, row.ascent));
        }
    }
    return vertices;
}

void TextGenerator::AddQuad(const StyledCharacter& character, Vector2 pen) {
    const auto glyph =
        settings.font->GetCharacterInfo(character.code, PixelSize(character), settings.fontStyle | character.style);
    if (!glyph) return;

    // A tag replaces the colour, but the text still fades as a whole.
    Color32 color = settings.color;
    if (const auto& tagged = character.color) {
        // The two alphas multiply: a tag with 128 in a text with 128 gives 16384 / 255, so 64.
        color = Color32(tagged->r, tagged->g, tagged->b, static_cast<uint8_t>(tagged->a * color.a / 255));
    }
    // Half a pixel of the atlas's gap around the glyph keeps its edges when it does not lie on whole pixels.
    const float margin = glyph->Width() > 0 ? 0.5f : 0;
    const Vector2 texel = settings.font->GetTexture()->GetTexelSize();
    const auto addCorner = [&](int x, int y, Vector2 uv, Vector2 outwards) {
        const Vector2 corner(static_cast<float>(x), static_cast<float>(y));
        // Position and texture coordinate move outwards by the same half pixel, so the glyph is
        // not scaled.
        vertices.push_back(MakeUIVertex(pen + corner + outwards * margin, color, uv + outwards * margin * texel));
    };
    // Text::AddGeneratedQuads depends on this order: top left, top right, bottom right, bottom
    // left.
    addCorner(glyph->minX, glyph->maxY, glyph->uvTopLeft, {-1, 1});
    addCorner(glyph->maxX, glyph->maxY, glyph->uvTopRight, {1, 1});
    addCorner(glyph->maxX, glyph->minY, glyph->uvBottomRight, {1, -1});
    addCorner(glyph->minX, glyph->minY, glyph->uvBottomLeft, {-1, -1});
}

int TextGenerator::PixelSize(const StyledCharacter& character) const {
    // The fraction is dropped after scaling: size 13 at a scale factor of 1.5 gives 19.5 and is
    // drawn at 19.
    return Font::ClampSize(
        math::TruncateToInt(static_cast<float>(character.size.value_or(fontSize)) * settings.scaleFactor));
}

float TextGenerator::Advance(const StyledCharacter& character) const {
    // A tab is measured as a space and widened by a fixed factor; it does not align to columns.
    const bool isTab = character.code == U'\t';
    if (!isTab && !HasQuad(character.code)) return 0;
    const GlyphMetrics glyph = settings.font->Measure(isTab ? U' ' : character.code, PixelSize(character),
                                                      settings.fontStyle | character.style);
    return static_cast<float>(glyph.advance) * (isTab ? SpacesPerTab : 1);
}

float TextGenerator::TextWidth() const {
    float widest = 0;
    for (const Row& row : rows) widest = std::max(widest, row.width);
    return widest;
}

}  // namespace zorva::engine
