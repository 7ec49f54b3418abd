/*
 * Edits a text with keyboard, input method and pointer, and shows it in a label. Each frame while
 * selected, OnUpdateSelected takes the keystrokes and sends them through ApplyEdit, which runs the
 * edit on the buffer, updates the label and reports a changed text. Insert puts characters in one
 * at a time, and Accepts decides on each. Focus brackets the editing: ActivateInputField remembers
 * the text for Escape, and DeactivateInputField reports the end. Caret places come from the layout
 * of the whole text, since the label may show just a part of it.
 */
#include "engine/ui/controls/InputField.h"

#include "base/TypeBuilder.h"
#include "engine/device/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/text/TextPlaces.h"

namespace zorva::engine {
namespace {

bool IsBetween(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

}  // namespace

// Compares the text before and after, so an edit that moves the caret updates the label without
// running listeners, and one of many steps reports once. The label is updated first, so listeners
// find it current.
template <class Edit>
void InputField::ApplyEdit(Edit edit) {
    const std::u16string before = buffer.GetText();
    edit();
    if (IsDestroyed()) return;
    UpdateLabel();
    if (buffer.GetText() != before) onValueChanged.Invoke(GetText());
}

void InputField::SetText(std::string value) {
    ApplyEdit([&] { SetTextWithoutNotify(value); });
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    // A listener that writes the same text back must not move the caret.
    if (value == GetText()) return;
    // Emptied first, so Accepts judges the new characters without the old ones. Those it refuses
    // are dropped: "1a2" in an integer field becomes "12".
    buffer.SetText({});
    Insert(value);
    UpdateLabel();
}

void InputField::SetTextComponent(Text* label) {
    textComponent = label;
    Destroy(caretRenderer ? caretRenderer->GetGameObject() : nullptr);
    // Cleared along with its object, since DeactivateInputField tests this pointer before it uses
    // it.
    caretRenderer = nullptr;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder = graphic;
    UpdateLabel();
}

void InputField::SetSelection(int anchor, int caret) {
    buffer.Select(anchor, caret);
    UpdateLabel();
}

void InputField::ActivateInputField() {
    if (isFocused || !TakesInput()) return;
    // Set before Select, so that an OnSelect that calls this method again returns at the guard.
    isFocused = true;
    // First, since a field that loses the focus by this switches text input off.
    Select();
    // The focus is read again, because selecting may already have ended it.
    Input::SetTextInputActive(isFocused && !readOnly);
    textBeforeEditing = buffer.GetText();
    SetCaretPosition(buffer.GetLength());
}

void InputField::DeactivateInputField() {
    // Cleared before anything else, so that the several ways to lose the focus, and a listener
    // that calls this again, lead to one onEndEdit.
    if (!std::exchange(isFocused, false)) return;
    Input::SetTextInputActive(false);
    composition.clear();
    if (caretRenderer) caretRenderer->Clear();
    // Drops the selection but leaves the caret where it is.
    SetCaretPosition(buffer.GetCaret());
    onEndEdit.Invoke(GetText());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnSelect(BaseEventData& event) {
    Selectable::OnSelect(event);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& event) {
    Selectable::OnDeselect(event);
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& event) {
    // Before the focus scrolls the text.
    const std::optional<int> place = PlaceUnder(event);
    Selectable::OnPointerDown(event);
    ActivateInputField();
    if (!isFocused || !place) return;
    // A further click in a row selects everything. When no place was found, the caret stays at the
    // end, where activation has put it.
    event.clickCount > 1 ? SetSelection(0, buffer.GetLength()) : SetCaretPosition(*place);
}

void InputField::OnDrag(PointerEventData& event) {
    // The anchor stays where the press put it, so the selection grows and shrinks around that
    // place.
    if (const auto place = PlaceUnder(event); place && isFocused) SetSelection(buffer.GetAnchor(), *place);
}

std::optional<int> InputField::PlaceUnder(const PointerEventData& event) const {
    // While the input method composes, the layout holds text that is not in the buffer, so its
    // places would not fit.
    if (!textComponent || !composition.empty() || drawStart >= wholeText.GetCharacterCount()) return std::nullopt;
    const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *textComponent->GetRectTransform(), event.position, event.GetPressEventCamera());
    const std::vector<TextCharacter>& shown = textComponent->GetCachedTextGenerator().GetCharacters();
    if (!point || shown.empty()) return std::nullopt;
    // In the whole text, so that a drag past the label's edge reaches what is scrolled out of view.
    const Vector2 scrolled = wholeText.GetCharacters()[drawStart].cursorPos - shown.front().cursorPos;
    // If the first shown character lies at x 120 in the whole text and at -50 in the label, the
    // shift is 170, and a click at -30 looks for the place nearest to 140.
    return NearestPlace(wholeText, *point * textComponent->GetPixelsPerUnit() + scrolled);
}

void InputField::OnUpdateSelected(BaseEventData& event) {
    if (!isFocused) return;
    event.used = true;
    // Keys belong to the input method while it composes.
    const bool wasComposing = !composition.empty();
    // The start of a composition removes the selection, whose place it takes. When it ends, the
    // edit is empty and just brings the label up to date.
    if (!readOnly && Assign(composition, ToUtf16(Input::GetCompositionString())))
        ApplyEdit([&] { composition.empty() ? void() : buffer.ReplaceSelection({}); });

    for (const Keystroke& stroke : Input::GetKeystrokes()) {
        // Asked for each stroke, since a listener or an earlier key may have ended the editing;
        // the remaining strokes are then dropped.
        if (!isFocused) return;
        if (stroke.key == KeyCode::None) {
            // Strokes without a key carry text. They count during a composition too, as the
            // finished text may arrive this way.
            if (!readOnly) ApplyEdit([&] { Insert(stroke.text); });
        } else if (wasComposing || !composition.empty()) {
            // The earlier state counts as well: the Return that confirms a composition must not
            // also end the editing.
            continue;
        } else if (stroke.key == KeyCode::Escape) {
            // Restored before the editing ends, so onEndEdit receives the old text.
            ApplyEdit([&] { buffer.SetText(textBeforeEditing); });
            DeactivateInputField();
        } else if (stroke.key == KeyCode::Return && lineType != LineType::MultiLineNewline) {
            DeactivateInputField();
        } else {
            ApplyEdit([&] { ApplyKey(stroke); });
        }
    }
}

// Moves work in a read-only field too; the keys that change the text check for it. With shift the
// anchor stays and the selection grows.
void InputField::ApplyKey(const Keystroke& stroke) {
    switch (stroke.key) {
        case KeyCode::LeftArrow: return MoveSideways(-1, stroke);
        case KeyCode::RightArrow: return MoveSideways(1, stroke);
        case KeyCode::UpArrow: return buffer.MoveCaret(PlaceInNextLine(-1), stroke.shift);
        case KeyCode::DownArrow: return buffer.MoveCaret(PlaceInNextLine(1), stroke.shift);
        case KeyCode::Home: return buffer.MoveCaret(stroke.control ? 0 : PlaceAtLineEnd(-1), stroke.shift);
        case KeyCode::End:
            return buffer.MoveCaret(stroke.control ? buffer.GetLength() : PlaceAtLineEnd(1), stroke.shift);
        case KeyCode::Backspace: return Erase(-1, stroke.control);
        case KeyCode::Delete: return Erase(1, stroke.control);
        case KeyCode::Return: return readOnly ? void() : Insert("\n");
        default: return stroke.control ? ApplyShortcut(stroke) : void();
    }
}

void InputField::ApplyShortcut(const Keystroke& stroke) {
    if (stroke.key == KeyCode::A) buffer.Select(0, buffer.GetLength());
    if (stroke.key == KeyCode::C || stroke.key == KeyCode::X) Copy();
    // Below the copying, so that cutting from a read-only field still copies.
    if (readOnly) return;
    if (stroke.key == KeyCode::X) buffer.ReplaceSelection({});
    // Pasted text passes the same checks as typed text, so a single-line field drops line breaks.
    if (stroke.key == KeyCode::V) Insert(Clipboard::GetText());
}

void InputField::MoveSideways(int direction, const Keystroke& stroke) {
    const int selectionEdge = direction < 0 ? buffer.SelectionStart() : buffer.SelectionEnd();
    const bool leavesSelection = buffer.HasSelection() && !stroke.shift;
    // With 2 to 5 selected, left goes to 2 and right to 5, not one step on from the caret. With
    // shift, or without a selection, the caret moves to its neighbour.
    buffer.MoveCaret(leavesSelection ? selectionEdge : buffer.Neighbour(direction, stroke.control), stroke.shift);
}

int InputField::PlaceInNextLine(int direction) const {
    const int caret = buffer.GetCaret();
    const int line = DetermineCharacterLine(caret, wholeText) + direction;
    // Up from the first line goes to the start of the text, and down from the last line to its
    // end. The last test keeps the index below within the layout.
    if (line < 0 || line >= wholeText.GetLineCount() || caret >= wholeText.GetCharacterCount())
        return direction < 0 ? 0 : buffer.GetLength();
    return NearestPlaceInLine(wholeText, line, wholeText.GetCharacters()[caret].cursorPos.x);
}

int InputField::PlaceAtLineEnd(int direction) const {
    const int line = DetermineCharacterLine(buffer.GetCaret(), wholeText);
    if (line < 0) return direction < 0 ? 0 : buffer.GetLength();
    return direction < 0 ? wholeText.GetLines()[line].startCharIdx : GetLineEndPosition(wholeText, line);
}

void InputField::Erase(int direction, bool byWord) {
    if (readOnly) return;
    // Without a selection, the neighbour is selected first, so both cases end in the same removal.
    if (!buffer.HasSelection()) buffer.MoveCaret(buffer.Neighbour(direction, byWord), true);
    buffer.ReplaceSelection({});
}

void InputField::Copy() const {
    if (buffer.HasSelection() && contentType != ContentType::Password)
        Clipboard::SetText(ToUtf8(buffer.GetSelection()));
}

bool InputField::Accepts(char32_t character) const {
    const std::u16string_view text = buffer.GetText();
    // The selection is left out on both sides, since the character would replace it. With a limit
    // of 5, "hello" with two letters selected counts 3 + 1 and takes another.
    const std::u16string_view before = text.substr(0, buffer.SelectionStart());
    const std::u16string_view after = text.substr(buffer.SelectionEnd());
    // Counted in UTF-16 units, so a character beyond 0xFFFF takes two. A limit of zero or less
    // means none.
    const int length = static_cast<int>(before.size() + after.size()) + (character > 0xFFFF ? 2 : 1);
    if (characterLimit > 0 && length > characterLimit) return false;

    const bool isDigit = IsBetween(character, '0', '9');
    switch (contentType) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // Nothing may go in front of the minus sign, not even a digit.
            if (after.starts_with(u'-')) return false;
            const bool hasPoint = before.find(u'.') != before.npos || after.find(u'.') != after.npos;
            const bool takesPoint = contentType == ContentType::DecimalNumber && !hasPoint;
            // A selected point does not count as present, so it can be replaced by another.
            return isDigit || (character == '-' && before.empty()) || (character == '.' && takesPoint);
        }
        case ContentType::Alphanumeric:
            return isDigit || IsBetween(character, 'a', 'z') || IsBetween(character, 'A', 'Z');
        // Control characters are refused, tab and carriage return among them; a line break depends
        // on the line type.
        default: return character == '\n' ? IsMultiLine() : character >= ' ' && character != 0x7F;
    }
}

void InputField::Insert(std::string_view typed) {
    while (!typed.empty()) {
        const char32_t character = TakeCodePoint(typed);
        if (!Accepts(character)) continue;
        std::u16string units;
        AppendCodePoint(units, character);
        // The first accepted character replaces the selection and the rest follow the caret, each
        // judged with those before it in place: "1.2.3" in a decimal field becomes "1.23". If all
        // are refused, the selection stays.
        buffer.ReplaceSelection(units);
    }
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    using Self = InputField;
    type.Base<Selectable>()
        .Field("contentType", &Self::contentType)
        .Field("lineType", &Self::lineType)
        .Field("characterLimit", &Self::characterLimit)
        .Field("readOnly", &Self::readOnly)
        .Field("caretBlinkRate", &Self::caretBlinkRate)
        .Field("caretWidth", &Self::caretWidth)
        .Field("caretColor", &Self::caretColor)
        .Field("selectionColor", &Self::selectionColor)
        .Property("isFocused", &Self::IsFocused)
        .Property("caretPosition", &Self::GetCaretPosition, &Self::SetCaretPosition)
        .Property("selectionAnchorPosition", &Self::GetSelectionAnchorPosition)
        .Method("SetSelection", &Self::SetSelection)
        .Method("SetTextWithoutNotify", &Self::SetTextWithoutNotify)
        .Method("ActivateInputField", &Self::ActivateInputField)
        .Method("DeactivateInputField", &Self::DeactivateInputField);
    // These go through their setters, which update the label; writing the members directly would
    // not.
    type.Property("textComponent", &Self::GetTextComponent, &Self::SetTextComponent).Stored();
    type.Property("placeholder", &Self::GetPlaceholder, &Self::SetPlaceholder).Stored();
    // A copy gets the text after the members that limit it, and before the listeners.
    type.Property("text", &Self::GetText, &Self::SetText).Stored();
    type.Field("onValueChanged", &Self::onValueChanged).Field("onEndEdit", &Self::onEndEdit);
}

}  // namespace zorva::engine
