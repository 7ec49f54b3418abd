#pragma once

#include <string>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UIEvent.h"
#include "engine/ui/text/EditBuffer.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextEditor.h"

namespace zorva::engine {

class CanvasRenderer;
struct Keystroke;

/// A text that the user edits. It shows the part around the caret in its label, whose text, markup switch and
/// overflow modes it takes over. Editing ends with Return, with Escape, which also brings the old text back, and when
/// something else is pressed. Places and the limit count UTF-16 units.
class InputField : public Selectable, public ITextEditor, public IDragHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };
    /// Both multi-line kinds wrap; in the last, Return types a line break.
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    static void Describe(TypeBuilder<InputField>& type);

    std::string GetText() const { return ToUtf8(buffer.GetText()); }
    /// Drops what the user could not have typed. Listeners run when the text changes.
    void SetText(std::string value) override;
    void SetTextWithoutNotify(const std::string& value);

    Text* GetTextComponent() const override { return textComponent.get(); }
    void SetTextComponent(Text* label);
    /// It is enabled while there is no text.
    Graphic* GetPlaceholder() const { return placeholder.get(); }
    void SetPlaceholder(Graphic* graphic);

    bool IsFocused() const { return isFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    int GetCaretPosition() const { return buffer.GetCaret(); }
    void SetCaretPosition(int place) { SetSelection(place, place); }
    int GetSelectionAnchorPosition() const { return buffer.GetAnchor(); }
    void SetSelection(int anchor, int caret);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnUpdateSelected(BaseEventData& event) override;
    void Rebuild(CanvasUpdate phase) override;

    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    /// 0 for none.
    int characterLimit = 0;
    bool readOnly = false;
    /// Blinks per second; 0 for a steady caret.
    float caretBlinkRate = 0.85f;
    int caretWidth = 2;
    Color caretColor{0.2f, 0.2f, 0.2f};
    Color selectionColor{0.3f, 0.55f, 1, 0.4f};

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// One of these fills the mesh over the label, in the label's space: the first while nothing is selected.
    virtual void GenerateCaret(MeshBuilder& vbo, Vector2 roundingOffset) { AddCaret(vbo, roundingOffset, 0); }
    virtual void GenerateHighlight(MeshBuilder& vbo, Vector2 roundingOffset) { AddHighlight(vbo, roundingOffset, 0); }

    /// Their shapes hang from the top of a line, and are `extraHeight` taller than it.
    void AddCaret(MeshBuilder& vbo, Vector2 roundingOffset, float extraHeight) const;
    void AddHighlight(MeshBuilder& vbo, Vector2 roundingOffset, float extraHeight) const;
    void SetCaretDirty();

private:
    void LateUpdate() override;

    bool IsMultiLine() const { return lineType != LineType::SingleLine; }
    bool Accepts(char32_t character) const;
    /// Types what is acceptable over the selection.
    void Insert(std::string_view typed);
    void Erase(int direction, bool byWord);
    void Copy() const;
    void ApplyKey(const Keystroke& stroke);
    void ApplyShortcut(const Keystroke& stroke);
    void MoveSideways(int direction, const Keystroke& stroke);
    int PlaceInNextLine(int direction) const;
    int PlaceAtLineEnd(int direction) const;
    std::optional<int> PlaceUnder(const PointerEventData& event) const;
    /// Runs an edit, shows the result, and tells the listeners if the text is another.
    template <class Edit>
    void ApplyEdit(Edit edit);

    // These are in InputFieldView.cpp.

    /// The caret within the text as it is shown, which includes what is being composed.
    int ShownCaret() const { return buffer.GetCaret() + static_cast<int>(composition.size()); }
    int ShownAnchor() const { return composition.empty() ? buffer.GetAnchor() : ShownCaret(); }
    std::u16string ShownText() const;
    void UpdateLabel();
    /// These move `drawStart` so that the caret is in view, and give the end of what is.
    int ScrollCharacters(float width);
    int ScrollLines(float height);
    void CreateCaretRenderer();
    void PlaceCompositionCursor(Vector2 caretFoot) const;

    EditBuffer buffer;
    std::u16string composition;
    std::u16string textBeforeEditing;
    /// All of the text, where the label has only the part from `drawStart` on.
    TextGenerator wholeText;
    int drawStart = 0;
    /// What that part was chosen for.
    Rect labelRect;
    float labelScale = 0;

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    /// A child of the label while the field has the focus.
    Handle<CanvasRenderer> caretRenderer;
    float blinkStart = 0;
    bool isCaretVisible = false;
    bool isFocused = false;
};

}  // namespace zorva::engine
