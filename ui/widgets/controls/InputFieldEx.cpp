/*
 * Connects a text field's change and end-of-edit events to one script function each, and shifts
 * the caret and the highlight by a common offset.
 */
#include "ui/widgets/controls/InputFieldEx.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

// After Add with table A and then AddEndEdit with table B, both functions get B. The owner is
// copied to the other listener first, because the next line moves it away.
void InputFieldEx::Add(LuaTablePtr owner, LuaFunctionPtr call) {
    _callEdit.SetOwner(owner);
    _call.Listen(onValueChanged, std::move(owner), std::move(call));
}

void InputFieldEx::AddEndEdit(LuaTablePtr owner, LuaFunctionPtr callEdit) {
    _call.SetOwner(owner);
    _callEdit.Listen(onEndEdit, std::move(owner), std::move(callEdit));
}

void InputFieldEx::SetCaretHeightOffset(int offset) {
    // A redraw is requested only if the offset really changed.
    if (engine::Assign(m_CaretHeightOffset, offset)) SetCaretDirty();
}

// The listeners added to the events point to these two members, so they are removed along with the
// tables and functions.
void InputFieldEx::OnDestroy() {
    _call.Release(onValueChanged);
    _callEdit.Release(onEndEdit);
}

void InputFieldEx::GenerateCaret(engine::MeshBuilder& vbo, engine::Vector2 roundingOffset) {
    AddCaret(vbo, roundingOffset, static_cast<float>(m_CaretHeightOffset));
}

void InputFieldEx::GenerateHighlight(engine::MeshBuilder& vbo, engine::Vector2 roundingOffset) {
    AddHighlight(vbo, roundingOffset, static_cast<float>(m_CaretHeightOffset));
}

void InputFieldEx::Describe(TypeBuilder<InputFieldEx>& type) {
    using Self = InputFieldEx;
    type.Base<InputField>()
        .Method("Add", &Self::Add)
        .Named("owner", "call")
        .Method("AddEndEdit", &Self::AddEndEdit)
        .Property("value", &Self::GetText, &Self::SetText);
    type.Property("caretHeightOffset", &Self::GetCaretHeightOffset, &Self::SetCaretHeightOffset).Stored();
}

}  // namespace zorva::ui
