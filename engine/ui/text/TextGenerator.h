#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Vertex.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextMarkup.h"
#include "engine/ui/text/TextStyle.h"

namespace zorva::engine {

/// Sizes and extents are in the text's own units; `scaleFactor` turns them into pixels.
struct TextGenerationSettings {
    Handle<Font> font;
    Color color{1, 1, 1, 1};
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    float scaleFactor = 1;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    /// Aligns the ink of the glyphs with the rectangle, in place of their advances and line heights.
    bool alignByGeometry = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents;
    Vector2 pivot;
};

/// Where a laid-out character lies.
struct TextCharacter {
    Vector2 cursorPos;  ///< The character's left edge at the top of its line.
    float charWidth = 0;
};

/// Where a laid-out line lies, and its first character.
struct TextLine {
    int startCharIdx = 0;
    float topY = 0;
    float height = 0;
    float leading = 0;  ///< What line spacing adds between this line and the next.
};

/// Lays a text out in a rectangle and makes its glyph quads. Results are in pixels around the pivot, with y up;
/// indices count UTF-16 units, those of tags included. Of a longer text only what `TextBounds` lets in is laid
/// out: `TextBounds::maxGlyphs` characters and tags. Owned by a text component, or by whoever measures text.
class TextGenerator {
public:
    /// Lays the text out without touching the font's atlas, so trying many sizes is cheap.
    void Populate(std::string_view text, const TextGenerationSettings& settings);

    /// The size that the text needs in pixels: on unwrapped lines, and wrapped to the width of the extents.
    float GetPreferredWidth(std::string_view text, TextGenerationSettings settings);
    float GetPreferredHeight(std::string_view text, TextGenerationSettings settings);

    /// Requests the glyphs of the last layout from the font and returns four vertices for each: top left, top right,
    /// bottom right, bottom left. A space has an empty quad; line feeds and tags have none.
    const std::vector<Vertex>& BuildVertices();

    /// One record per visible unit, and one more for a caret behind the last.
    const std::vector<TextCharacter>& GetCharacters() const { return characters; }
    const std::vector<TextLine>& GetLines() const { return lines; }
    int GetCharacterCount() const { return static_cast<int>(characters.size()); }
    /// Equals the length of the text when nothing was truncated.
    int GetCharacterCountVisible() const { return characters.empty() ? 0 : GetCharacterCount() - 1; }
    int GetLineCount() const { return static_cast<int>(lines.size()); }
    /// The size that best fit chose, or the size that was given.
    int GetFontSizeUsed() const { return fontSize; }

private:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// A line while it is being laid out: the units [start, end), and the depth of its top below the first line's.
    struct Row {
        size_t start = 0;
        size_t end = 0;
        float width = 0;
        float ascent = 0;
        float descent = 0;
        float depth = 0;

        float Height() const { return ascent + descent; }
    };

    struct Ink {
        float left = Unbounded;
        float right = -Unbounded;
        float bottom = Unbounded;
        float top = -Unbounded;
    };

    void SetInput(std::string_view text, const TextGenerationSettings& newSettings);
    void ReadUnits(std::string_view text);
    int FindBestFitSize();
    bool FitsAt(int size);
    /// Returns false when it stopped at a row that passes `maxHeight`.
    bool BreakRows(float maxHeight);
    Row MeasureRow(size_t start, float maxWidth);
    void MeasureHeight(Row& row) const;
    Ink MeasureInk(const Row& row) const;
    float TopOfText() const;
    float LeftOfRow(const Row& row) const;
    void PlaceRows();
    void AddQuad(const StyledCharacter& character, Vector2 pen);

    int PixelSize(const StyledCharacter& character) const;
    float Advance(const StyledCharacter& character) const;
    Vector2 Extents() const { return settings.generationExtents * settings.scaleFactor; }
    float TextWidth() const;
    float TextHeight() const { return rows.empty() ? 0 : rows.back().depth + rows.back().Height(); }

    /// As far as it is laid out.
    std::string source;
    std::u16string units;
    TextGenerationSettings settings;
    int fontSize = 0;
    std::vector<StyledCharacter> styled;
    std::vector<float> advances;
    std::vector<Row> rows;
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    std::vector<Vertex> vertices;
};

}  // namespace zorva::engine
