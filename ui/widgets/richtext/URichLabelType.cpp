/*
 * Binds the rich label's members to the names that scripts and templates use. `Describe` starts
 * from the description of the base text, adds the label's settings, then calls one helper for its
 * runtime state and one for its operations. Most entries name a member of the label directly;
 * small adapters stand in where a script's value has to be wrapped, or where a part of the label
 * is handed out by address.
 */
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/Mesh.h"
#include "ui/widgets/richtext/URichLabel.h"
#include "ui/widgets/richtext/markup/TagAttributes.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"

// The rich label as scripts and templates see it.

namespace zorva::ui::richtext {

namespace {

/// A mesh for scripts to fill and hand to a draw object. An engine service.
struct Worker {
    // `WorkerMesh` hands out the address of this one mesh, not a copy. A script should fill it and
    // pass it on before other code fills it again.
    engine::Mesh mesh;
};

// Wraps the Lua function in a callable that the label keeps. The callable holds its own reference
// to the function and asks `IsAlive` at each call rather than once here, because the label can
// keep it after the function can no longer run.
void SetExternalNodeFactory(URichLabel& label, LuaFunctionPtr factory) {
    label.getExternalNode = nullptr;
    if (!factory) return;
    label.getExternalNode = [factory](const std::shared_ptr<TagAttributes>& attributes) {
        return FromValue<std::shared_ptr<IExternalNode>>(factory->IsAlive() ? factory->call(attributes) : Value());
    };
    // Nodes from the last parse were made without this factory, so the text has to be parsed
    // again.
    label.SetTextDirty();
}

// Builds a key from the type and number alone, with blink, swing and line flags at their defaults.
// Equal keys mean the same draw object, so a script that passes the same type and number again
// means the one it had before. The lambda refers to this call's arguments, so it must run before
// `GetDraw` returns and must not be kept.
DrawObject* GetDrawByNumber(URichLabel& label, DrawType type, int64_t key, Callback onCreate, Value parameter) {
    return label.GetDraw({type, key}, [&](DrawObject& draw) {
        if (onCreate) onCreate(&draw, parameter);
    });
}

// `WorldSpacingByFont` can be set but reads as an empty value. The two defaults given with
// `GetDraw` let a script leave out the callback and its parameter.
void DescribeOperations(TypeBuilder<URichLabel>& type) {
    type.StaticProperty("ActiveList", &URichLabel::ActiveList)
        .StaticProperty("WorkerMesh", [] { return &engine::Engine::Get<Worker>().mesh; })
        .StaticProperty(
            "WorldSpacingByFont", [] { return Value(); }, &URichLabel::SetWorldSpacingByFont)
        .StaticMethod("OnFontWordSpaceing", &URichLabel::OnFontWordSpaceing)
        .Method("SetRenderDirty", &URichLabel::SetRenderDirty)
        .Method("SetTextDirty", &URichLabel::SetTextDirty)
        .Method("UpdateByTextDirty", &URichLabel::UpdateByTextDirty)
        .Method("UpdateTextHeight", &URichLabel::UpdateTextHeight)
        .Method("CalBestFitFontSize", &URichLabel::CalBestFitFontSize)
        .Method("HandleOriginText", &URichLabel::HandleOriginText)
        .Method("Clear", &URichLabel::Clear)
        .Method("DestroyDrawChild", &URichLabel::DestroyDrawChild)
        .Method("getNodeWidth", &URichLabel::getNodeWidth)
        .Method("getNodeHeight", &URichLabel::getNodeHeight)
        .Method("GetDraw", GetDrawByNumber, {Value(), Value()})
        .Method("isUsedFont", &URichLabel::isUsedFont)
        .Method("FontTextureChangedOther", &URichLabel::FontTextureChangedOther)
        .Method("OnPointerDown", &URichLabel::OnPointerDown)
        .Method("OnPointerUp", &URichLabel::OnPointerUp);
}

// `around` and `renderCache` are given as pointers into the label, so they must not be used after
// it is gone. `getExternalNode` reads as empty, because what the label holds is the wrapper and
// not the script's function.
void DescribeState(TypeBuilder<URichLabel>& type) {
    type.Property("OrigText", &URichLabel::OrigText)
        .Property("lastLineWidth", &URichLabel::lastLineWidth)
        .Property("curWidth", &URichLabel::curWidth)
        .Property("mLines", &URichLabel::Lines)
        .Property("around", [](URichLabel& self) { return &self.around(); })
        .Property("renderCache", [](URichLabel& self) { return &self.renderCache(); })
        .Property("elementSegment", &URichLabel::elementSegment)
        .Property("anchor", &URichLabel::anchor)
        .Property(
            "getExternalNode", [](URichLabel&) { return Value(); }, SetExternalNodeFactory)
        .Field("ClickCB", &URichLabel::clickCB)
        .Transient()
        .Field("bestFitFontSize", &URichLabel::bestFitFontSize)
        .Transient()
        .Field("hMode", &URichLabel::hMode)
        .Transient()
        .Field("vMode", &URichLabel::vMode)
        .Transient()
        .Field("HandledStr", &URichLabel::HandledStr)
        .Transient();
}

}  // namespace

// No setter of the label runs for a plain field, while the three settings with a setter go through
// it. The effect fields take part only when the text is set, so a script has to write them before
// the text.
void URichLabel::Describe(TypeBuilder<URichLabel>& type) {
    type.Base<Text>()
        // `text` reads as it was handled, so a copy gets the original from here.
        .Field("m_Text", &URichLabel::text)
        .Hidden()
        .Field("m_IsRealHeight", &URichLabel::m_IsRealHeight)
        .Field("m_IsRealWidth", &URichLabel::m_IsRealWidth)
        .Field("m_MaxLine", &URichLabel::m_MaxLine)
        .Field("maxLine", &URichLabel::maxLine)
        .Field("wordSpacing", &URichLabel::wordSpacing)
        .Field("m_SegmentElement", &URichLabel::m_SegmentElement)
        .Field("m_EffectType", &URichLabel::m_EffectType)
        .Field("m_EffectColor", &URichLabel::m_EffectColor)
        .Field("m_EffectX", &URichLabel::m_EffectX)
        .Field("m_EffectY", &URichLabel::m_EffectY)
        .Field("m_TopColor", &URichLabel::m_TopColor)
        .Field("m_BottomColor", &URichLabel::m_BottomColor)
        .Field("OnClick", &URichLabel::OnClick)
        .Property("minLineHeight", &URichLabel::minLineHeight, &URichLabel::SetMinLineHeight)
        .Stored()
        .Property("lineAlignment", &URichLabel::lineAlignment, &URichLabel::SetLineAlignment)
        .Stored()
        .Property(
            "isCheckFontY", [](URichLabel& self) { return self.m_isCheckFontY; },
            [](URichLabel& self, bool value) { self.ChangeVertices(self.m_isCheckFontY, value); })
        .Stored();
    DescribeState(type);
    DescribeOperations(type);
}

}  // namespace zorva::ui::richtext
