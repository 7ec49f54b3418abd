#pragma once

#include <optional>
#include <string_view>

#include "ui/widgets/richtext/Symbols.h"
#include "ui/widgets/richtext/markup/Config.h"

namespace zorva::ui::richtext {

/// A place in a text of markup, and the readers of what follows a code character. No reader looks far ahead for
/// something that it then leaves there, so a whole text is read in linear time.
class MarkupReader {
public:
    /// A tag's key ends with the space or "=" that introduces its parameter, if it has one.
    struct Tag {
        std::u16string_view key;
        std::u16string_view parameter;
    };

    explicit MarkupReader(std::u16string_view text);

    bool AtEnd() const { return d_curPos >= text.size(); }
    /// 0 past the end.
    char16_t Peek(size_t ahead = 0) const { return d_curPos + ahead < text.size() ? text[d_curPos + ahead] : 0; }
    char16_t Take() { return text[d_curPos++]; }
    void Skip(size_t count = 1) { d_curPos += count; }
    /// The character whose first unit was the last one taken: the second unit of a surrogate pair is taken too.
    std::u16string_view CharacterTaken() {
        const size_t start = d_curPos - 1;
        if (text[start] >= 0xD800 && text[start] < 0xDC00 && Peek() >= 0xDC00 && Peek() < 0xE000) ++d_curPos;
        return text.substr(start, d_curPos - start);
    }

    // These start on the code character and end behind what they have read. When they find nothing they stay, so that
    // the code character shows as text.

    std::optional<int> ParserInt(size_t maxDigits);
    /// A full stop does not count as a digit. What is no number, such as "1.2.3", reads as 0.
    std::optional<float> ParserFloat(size_t maxDigits);
    /// The longest name of a font.
    engine::Font* ParserFontName();
    /// "[name]", or up to eight hex digits.
    engine::Color ParserColorName(engine::Color fallback);

    /// On the "[" of "[name]".
    engine::Color ReadBracketedColor(engine::Color fallback);
    /// The longest name of a cartoon that starts here.
    std::shared_ptr<Cartoon> ReadCartoon();
    /// A digit from 1 to `highest`, as a number from 0.
    std::optional<int> ReadChoice(int highest);
    /// The text up to the marker, which is passed too. Nothing is read when there is none.
    std::optional<std::u16string_view> ReadUntil(std::u16string_view marker);
    /// On a "<": the tag that starts here, if its key is short enough to be a known one. It stays.
    std::optional<Tag> PeekTag();
    void SkipTag(const Tag& tag) { Skip(tag.key.size() + tag.parameter.size() + 2); }

private:
    /// Passes the code character and the number behind it, unless there is none.
    std::string ReadNumeral(size_t maxDigits, bool takesStops);

    std::u16string_view text;
    size_t d_curPos = 0;
    size_t lastBracket;
    /// The first ">" from the last place where one was looked for.
    size_t tagEnd = 0;
};

}  // namespace zorva::ui::richtext
