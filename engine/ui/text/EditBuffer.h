#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zorva::engine {

/// A text under edit, with its caret and the other end of its selection. Places count UTF-16 units, and never lie
/// outside the text or inside a surrogate pair. A member of the input field.
class EditBuffer {
public:
    const std::u16string& GetText() const { return text; }
    int GetLength() const { return static_cast<int>(text.size()); }
    /// The caret and the anchor stay as near as they can.
    void SetText(std::u16string value);

    int GetCaret() const { return caret; }
    int GetAnchor() const { return anchor; }
    int SelectionStart() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::u16string GetSelection() const { return text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    void Select(int newAnchor, int newCaret);
    void MoveCaret(int place, bool extendSelection) { Select(extendSelection ? anchor : place, place); }
    /// Leaves the caret behind what was put in.
    void ReplaceSelection(std::u16string_view replacement);

    /// The place one character, or one word, from the caret. `direction` is -1 or 1.
    int Neighbour(int direction, bool byWord) const;

private:
    int Snapped(int place) const;

    std::u16string text;
    int caret = 0;
    int anchor = 0;
};

/// Whether a cut at that place would split a surrogate pair.
bool IsInsidePair(std::u16string_view text, int place);

}  // namespace zorva::engine
