/*
 * Recognises a tag at the start of a UTF-16 text by trying six fixed tags, then a size, then a
 * colour.
 */
#include "ui/widgets/graphics/UGUITextTool.h"

#include <algorithm>
#include <optional>

#include "base/Text.h"
#include "engine/ui/text/HtmlColor.h"

namespace zorva::ui {

namespace {

struct Tag {
    size_t length;
    std::string_view type;
};

constexpr std::pair<std::string_view, std::string_view> PlainTags[] = {{"<b>", "b"}, {"<i>", "i"},    {"</b>", ""},
                                                                       {"</i>", ""}, {"</size>", ""}, {"</color>", ""}};

std::optional<Tag> ReadColorTag(std::u16string_view text) {
    constexpr size_t ValueStart = std::string_view("<color=").size();
    for (const size_t valueLength : {7, 9}) {
        const size_t end = ValueStart + valueLength;
        // In "<color=#FF0000>" the value has 7 characters and the ">" is at 14, so the tag's
        // length is 15. With 8 digits the value has 9.
        if (end >= text.size() || text[end] != u'>') continue;
        if (engine::ParseHtmlColor(ToUtf8(text.substr(ValueStart, valueLength)))) return Tag{end + 1, "color"};
        // The tag has ended here, so the longer value would run past its ">".
        break;
    }
    return std::nullopt;
}

std::optional<Tag> ReadTag(std::u16string_view text) {
    if (!text.starts_with(u'<')) return std::nullopt;
    for (const auto& [tag, type] : PlainTags) {
        // These six match in either case, "<B>" too, but "<size=" must be in lower case.
        if (EqualsIgnoringCase(ToUtf8(text.substr(0, tag.size())), tag)) return Tag{tag.size(), type};
    }
    constexpr size_t ShortestSizeTag = std::string_view("<size=10>").size();
    if (text.size() < ShortestSizeTag || !text.starts_with(u"<size=")) return ReadColorTag(text);
    const size_t end = text.find(u'>');
    return end == text.npos ? std::nullopt : std::optional(Tag{end + 1, "size"});
}

}  // namespace

bool UGUITextTool::ParseSymbol(std::u16string_view text, size_t& index, std::string_view& tagType) {
    // `substr` throws for a start past the end, so such an index is clamped and finds no tag.
    const std::optional<Tag> tag = ReadTag(text.substr(std::min(index, text.size())));
    if (!tag) return false;
    index += tag->length;
    tagType = tag->type;
    return true;
}

}  // namespace zorva::ui
