/*
 * Holds a UTF-16 text with caret and anchor. Selections pass through Snapped, which pulls a place
 * into the text and back from the middle of a surrogate pair.
 */
#include "engine/ui/text/EditBuffer.h"

#include "base/Text.h"

namespace zorva::engine {

bool IsInsidePair(std::u16string_view text, int place) {
    return place > 0 && place < std::ssize(text) && (text[place] & 0xFC00) == 0xDC00;
}

void EditBuffer::SetText(std::u16string value) {
    text = std::move(value);
    // Checks the old places against the new text, which must therefore be assigned first.
    Select(anchor, caret);
}

int EditBuffer::Snapped(int place) const {
    return std::clamp(IsInsidePair(text, place) ? place - 1 : place, 0, GetLength());
}

void EditBuffer::Select(int newAnchor, int newCaret) {
    anchor = Snapped(newAnchor);
    caret = Snapped(newCaret);
}

void EditBuffer::ReplaceSelection(std::u16string_view replacement) {
    const int start = SelectionStart();
    text.replace(start, SelectionEnd() - start, replacement);
    caret = anchor = start + static_cast<int>(replacement.size());
}

int EditBuffer::Neighbour(int direction, bool byWord) const {
    const auto isInside = [&](int place) { return place > 0 && place < GetLength(); };
    const auto startsWord = [&](int place) { return IsWhiteSpace(text[place - 1]) && !IsWhiteSpace(text[place]); };
    // In "ab cd" a word step from 0 passes 1 and 2 and stops at 3, where a word starts. A step
    // past either end is clamped back.
    int place = caret + direction;
    while (isInside(place) && (IsInsidePair(text, place) || (byWord && !startsWord(place)))) place += direction;
    return Snapped(place);
}

}  // namespace zorva::engine
