#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/collections/ReleaseSlack.h"

namespace zorva::engine {

/// How much of one text a layout takes on. Texts come from peers too, and a layout builds records, quads and vertices
/// for each character it places: past the bound the rest of a text is not laid out. A deployment setting.
struct TextBounds {
    static constexpr int DefaultMaxGlyphs = 8192;
    /// As in Unicode's stream-safe form: marks that stack on one character are not laid out past this many.
    static constexpr int MaxNonStarters = 30;

    /// Markup that takes no room, such as a tag or a colour code, costs one glyph however long it is. Of a text with
    /// markup, no more than this many characters for each glyph are read.
    static constexpr int MarkupPerGlyph = 16;

    /// The most characters, tags and pictures included, that one layout of one text takes on.
    static inline int maxGlyphs = DefaultMaxGlyphs;
};

/// The start of the text that holds its first `codePoints` code points: all that a layout can read of it.
std::string_view FirstCodePoints(std::string_view text, size_t codePoints);

/// All that a layout reads of a text: `TextBounds::maxGlyphs` code points, or `TextBounds::MarkupPerGlyph` times as
/// many when tags are read, whose glyphs a `GlyphBudget` then counts.
std::string_view ReadableText(std::string_view text, bool withMarkup);

/// Whether the character combines with the one before it (a canonical combining class other than 0).
bool IsNonStarter(char32_t code);

/// Counts what one layout of a text has taken on, against `TextBounds`.
class GlyphBudget {
public:
    GlyphBudget() : left(TextBounds::maxGlyphs) {}

    /// Whether the character is laid out. Once the bound is reached, none is; a mark that would stack on more than
    /// `TextBounds::MaxNonStarters` others is left out on its own.
    bool Admit(char32_t code) {
        if (IsNonStarter(code)) {
            if (++nonStarters > TextBounds::MaxNonStarters) return false;
        } else {
            nonStarters = 0;
        }
        return Spend();
    }
    /// A character as its UTF-16 units: a surrogate pair is one character.
    bool Admit(std::u16string_view character) {
        const bool isPair = character.size() == 2;
        return Admit(isPair ? 0x10000 + ((char32_t{character[0]} - 0xD800) << 10) + (character[1] - 0xDC00)
                            : char32_t{character[0]});
    }
    /// For what is read without being a character of the text, such as a tag, a code or a picture.
    bool Spend() {
        if (left <= 0) {
            cut = true;
            return false;
        }
        --left;
        return true;
    }
    /// For what is laid out once it is begun, such as a node or a tag: it counts, but refuses nothing.
    void Count() { left = std::max(left - 1, 0); }
    /// For a loop over what is left of a text: whether it may go on. Once the bound is reached, the text counts as cut.
    bool HasRoom() {
        cut = cut || left <= 0;
        return left > 0;
    }
    /// Whether something was refused at the bound.
    bool WasCut() const { return cut; }

private:
    int left;
    int nonStarters = 0;
    bool cut = false;
};

/// Logs that the layout of a text, or of the text that begins so, was cut: once for each of the texts cut lately.
/// Main thread only, as is all layout.
void LogCutText(std::string_view where, std::u16string_view text);

}  // namespace zorva::engine
