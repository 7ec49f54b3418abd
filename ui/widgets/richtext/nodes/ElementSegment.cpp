/*
 * Cuts a text into the elements that layout moves as a whole, and keeps a process-wide table of
 * segmenters by name. The default one classes each UTF-16 unit and compares it with the one
 * before. The elements it appends are views into the caller's widths, which must outlive them.
 */
#include "ui/widgets/richtext/nodes/ElementSegment.h"

#include <utility>

#include "base/Errors.h"
#include "base/OrderedMap.h"

namespace zorva::ui::richtext {

namespace {

enum class CharType { None, Narrow, Wide, Break };

CharType GetCharType(char16_t c) {
    constexpr std::u16string_view Breaks = u" \",.:;?“”。，；";
    // Tested first, since a space or a comma would otherwise count as narrow.
    if (Breaks.find(c) != Breaks.npos) return CharType::Break;
    return c <= 0x80 ? CharType::Narrow : CharType::Wide;
}

OrderedMap<std::string, std::shared_ptr<ElementSegment>>& TypeList() {
    // Built on first use, so a static initialiser elsewhere can already add to it.
    static OrderedMap<std::string, std::shared_ptr<ElementSegment>> segmenters{
        {"Default", std::make_shared<DefaultES>()}};
    return segmenters;
}

}  // namespace

void DefaultES::Segment(std::u16string_view text, std::span<const float> charWidths, std::vector<Element>& out) const {
    size_t start = 0;
    const auto emitUpTo = [&](size_t end) {
        out.emplace_back(charWidths.subspan(start, end - start));
        start = end;
    };
    CharType previous = CharType::None;
    for (size_t i = 0; i < text.size(); ++i) {
        const CharType type = GetCharType(text[i]);
        if (type == CharType::Break) {
            // The break character stays with the word before it: "ab cd" gives "ab ", an empty
            // element and "cd".
            emitUpTo(i + 1);
        } else if (previous == CharType::Wide || (previous == CharType::Break && type == CharType::Narrow)) {
            emitUpTo(i);  // Behind a break character this element is empty.
        }
        previous = type;
    }
    if (start < text.size()) emitUpTo(text.size());
}

void ESFactory::Add(std::string name, std::shared_ptr<ElementSegment> segmenter) {
    if (!TypeList().TryAdd(name, std::move(segmenter))) Throw<KeyError>("There is a segmenter \"{}\" already", name);
}

bool ESFactory::Remove(std::string_view name) {
    return TypeList().Remove(name);
}

std::shared_ptr<ElementSegment> ESFactory::Get(std::string_view name) {
    const std::shared_ptr<ElementSegment>* found = TypeList().Find(name);
    // Copies the pointer, so a segmenter in use lives on after Remove.
    return found ? *found : nullptr;
}

std::vector<std::string> ESFactory::GetAllName() {
    return TypeList().Keys();
}

}  // namespace zorva::ui::richtext
