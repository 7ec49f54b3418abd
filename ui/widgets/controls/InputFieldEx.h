#pragma once

#include "engine/ui/controls/InputField.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva::ui {

/// The scripts' input field. Both its functions get the owner that was given last, and the text.
class InputFieldEx : public engine::InputField, public IEvent {
public:
    static void Describe(TypeBuilder<InputFieldEx>& type);

    /// For every change of the text.
    void Add(LuaTablePtr owner, LuaFunctionPtr call) override;
    void AddEndEdit(LuaTablePtr owner, LuaFunctionPtr callEdit);

    /// Added to the height of the caret and of the selection, at their lower edge.
    int GetCaretHeightOffset() const { return m_CaretHeightOffset; }
    void SetCaretHeightOffset(int offset);

protected:
    void OnDestroy() override;
    void GenerateCaret(engine::MeshBuilder& vbo, engine::Vector2 roundingOffset) override;
    void GenerateHighlight(engine::MeshBuilder& vbo, engine::Vector2 roundingOffset) override;

private:
    int m_CaretHeightOffset = -8;
    ScriptListener _call;
    ScriptListener _callEdit;
};

}  // namespace zorva::ui
