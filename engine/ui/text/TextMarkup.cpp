/*
 * Turns a UTF-16 text into styled records, one per unit. The loop eats `rest` from the front: a
 * tag changes the set of open tags and leaves its units hidden, while a code point is stamped with
 * the style those open tags give at that moment. The position of a record is the length already
 * eaten, which keeps records and units aligned.
 */
#include "engine/ui/text/TextMarkup.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/ui/text/HtmlColor.h"

namespace zorva::engine {
namespace {

/// Bounds the search for '>', which keeps a text full of '<' linear.
constexpr size_t MaxTagLength = 24;

/// The tags that are open at a point of the text. Each kind nests by itself.
class OpenTags {
public:
    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        // Counts depth, so "<b><b>" needs two closing tags before bold ends.
        if (tag == "b") return ++bold > 0;
        if (tag == "i") return ++italic > 0;
        // A value that does not parse opens nothing, which leaves the whole tag as ordinary text.
        if (tag.starts_with("size=")) return Open(sizes, TryParseInt32(Argument(tag)));
        if (tag.starts_with("color=")) return Open(colors, ParseHtmlColor(Argument(tag)));
        return false;
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter character;
        character.code = code;
        if (bold > 0) character.style = FontStyle::Bold;
        if (italic > 0) character.style = character.style | FontStyle::Italic;
        if (!sizes.empty()) character.size = sizes.back();
        if (!colors.empty()) character.color = colors.back();
        return character;
    }

private:
    // Both size=20 and size="20" yield 20. The length check keeps a single quote mark from serving
    // as both ends.
    static std::string_view Argument(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // Closes the innermost tag of that kind whatever else is open: after "<b><i></b>" the text is
    // still italic.
    bool Close(std::string_view name) {
        if (name == "b" && bold > 0) {
            --bold;
        } else if (name == "i" && italic > 0) {
            --italic;
        } else if (name == "size" && !sizes.empty()) {
            sizes.pop_back();
        } else if (name == "color" && !colors.empty()) {
            colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    int bold = 0;
    int italic = 0;
    std::vector<int> sizes;
    std::vector<Color32> colors;
};

/// Applies the tag at the start of `text` and returns its length; 0 when there is none.
size_t ReadTag(std::u16string_view text, OpenTags& tags) {
    // Not null-terminated; the length goes along. For "<b>" the '>' is at i = 2, so the name has 1
    // character and the tag 3 units.
    char name[MaxTagLength];
    for (size_t i = 1; i < text.size() && i < MaxTagLength; ++i) {
        if (text[i] == u'>') return tags.Apply({name, i - 1}) ? i + 1 : 0;
        // Stopping at non-ASCII units also means that the cast below loses nothing.
        if (text[i] == u'<' || text[i] > 0x7F) break;
        name[i - 1] = static_cast<char>(text[i]);
    }
    return 0;
}

}  // namespace

void ParseTextMarkup(std::u16string_view text, bool richText, std::vector<StyledCharacter>& characters,
                     GlyphBudget& budget) {
    // Every record starts out hidden, so units of tags and second halves of pairs need no writing
    // later.
    characters.assign(text.size(), {});
    OpenTags tags;
    std::u16string_view rest = text;
    while (!rest.empty() && budget.HasRoom()) {
        if (const size_t tagLength = richText && rest[0] == u'<' ? ReadTag(rest, tags) : 0) {
            rest.remove_prefix(tagLength);
            budget.Spend();
        } else {
            // Must be taken before `TakeCodePoint` shortens `rest`, so that the code of a
            // surrogate pair lands on its first unit.
            const size_t index = text.size() - rest.size();
            const char32_t code = TakeCodePoint(rest);
            if (budget.Admit(code)) characters[index] = tags.Style(code);
        }
    }
    characters.resize(text.size() - rest.size());
}

}  // namespace zorva::engine
