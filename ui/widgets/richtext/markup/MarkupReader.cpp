/*
 * Reads numbers, colours, fonts, cartoons and tags from markup, moving one shared position
 * forward. Most readers start on the character before their value and leave the position alone if
 * there is none, so the caller can treat the code as plain text.
 */
#include "ui/widgets/richtext/markup/MarkupReader.h"

#include "base/Text.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/markup/ColorConst.h"

namespace zorva::ui::richtext {

using engine::Color;

namespace {

constexpr size_t max_cartoon_length = 5;
constexpr size_t MaxFontNameLength = 10;
constexpr size_t MaxColorDigits = 8;
constexpr size_t MaxTagKeyLength = std::u16string_view(u"RectSprite ").size();
constexpr std::u16string_view s_tag_key = u" =";

/// Shortens `name` until it names something, or is empty.
template <class Symbol>
Symbol FindLongest(std::u16string_view& name, Symbol (*lookUp)(std::string_view)) {
    // `name` ends as the part that matched, so its length tells the caller how much to skip.
    for (; !name.empty(); name.remove_suffix(1)) {
        if (Symbol found = lookUp(ToUtf8(name))) return found;
    }
    return nullptr;
}

}  // namespace

MarkupReader::MarkupReader(std::u16string_view text) : text(text), lastBracket(text.rfind(']')) {}

// With at most 3 digits, "1234" gives "123" and leaves the "4". A stop among the first `maxDigits`
// characters allows one more: with 2, "1.25" gives "1.2".
std::string MarkupReader::ReadNumeral(size_t maxDigits, bool takesStops) {
    std::string numeral;
    for (size_t limit = maxDigits; numeral.size() < limit;) {
        const char16_t c = Peek(1 + numeral.size());
        if (takesStops && c == '.') {
            limit = maxDigits + 1;
        } else if (c < '0' || c > '9') {
            break;
        }
        numeral += static_cast<char>(c);
    }
    if (!numeral.empty()) Skip(1 + numeral.size());
    return numeral;
}

std::optional<int> MarkupReader::ParserInt(size_t maxDigits) {
    const std::string numeral = ReadNumeral(maxDigits, false);
    return numeral.empty() ? std::nullopt : std::optional(Tools::stringToInt(numeral, -1));
}

std::optional<float> MarkupReader::ParserFloat(size_t maxDigits) {
    const std::string numeral = ReadNumeral(maxDigits, true);
    return numeral.empty() ? std::nullopt : std::optional(Tools::stringToFloat(numeral, 0));
}

engine::Font* MarkupReader::ParserFontName() {
    std::u16string_view name = text.substr(d_curPos + 1, MaxFontNameLength);
    engine::Font* font = FindLongest(name, Tools::GetFont);
    if (font) Skip(1 + name.size());
    return font;
}

Color MarkupReader::ParserColorName(Color fallback) {
    if (d_curPos + 1 >= text.size()) return fallback;
    Skip();
    if (Peek() == '[') return ReadBracketedColor(fallback);
    // The digits are consumed even if they form no colour and the fallback is returned.
    const size_t start = d_curPos;
    while (d_curPos - start < MaxColorDigits && Tools::IsHexadecimal(Peek())) Skip();
    return Tools::ParseColor(text.substr(start, d_curPos - start)).value_or(fallback);
}

Color MarkupReader::ReadBracketedColor(Color fallback) {
    // This check guarantees a "]" ahead, so the result of `ReadUntil` can be dereferenced, and a
    // text without one is not searched again for each "[".
    if (lastBracket == text.npos || lastBracket < d_curPos) return fallback;
    Skip();
    return ColorConst::Get(*ReadUntil(u"]"), fallback);
}

std::shared_ptr<Cartoon> MarkupReader::ReadCartoon() {
    std::u16string_view name = text.substr(d_curPos, max_cartoon_length);
    std::shared_ptr<Cartoon> cartoon = FindLongest(name, Tools::GetCartoon);
    // An unknown name has shrunk to nothing by now, so nothing is skipped.
    Skip(name.size());
    return cartoon;
}

// The result counts from 0: "3" gives 2. `highest` must be a single digit.
std::optional<int> MarkupReader::ReadChoice(int highest) {
    if (Peek() < '1' || Peek() > '0' + highest) return std::nullopt;
    return Take() - '1';
}

std::optional<std::u16string_view> MarkupReader::ReadUntil(std::u16string_view marker) {
    const size_t end = text.find(marker, d_curPos);
    if (end == text.npos) return std::nullopt;
    const size_t start = std::exchange(d_curPos, end + marker.size());
    return text.substr(start, end - start);
}

std::optional<MarkupReader::Tag> MarkupReader::PeekTag() {
    // The end found is kept until the position reaches it. If there is none, it stays `npos`, and
    // the rest is not searched again.
    if (tagEnd <= d_curPos) tagEnd = text.find('>', d_curPos);
    if (tagEnd == text.npos) return std::nullopt;
    const std::u16string_view inside = text.substr(d_curPos + 1, tagEnd - d_curPos - 1);
    // The key keeps its delimiter: "<color=red>" gives "color=" and "red", "<b>" gives "b" and an
    // empty value. A longer key than the limit is no tag.
    const size_t delimiter = inside.substr(0, MaxTagKeyLength).find_first_of(s_tag_key);
    if (delimiter != inside.npos) return Tag{inside.substr(0, delimiter + 1), inside.substr(delimiter + 1)};
    return inside.size() <= MaxTagKeyLength ? std::optional(Tag{inside, {}}) : std::nullopt;
}

}  // namespace zorva::ui::richtext
