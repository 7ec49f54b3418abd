/*
 * Passes pointer presses and releases on a label to a NodeTap and raises OnClick with the node
 * that was tapped.
 */
#include "ui/widgets/richtext/SymbolTextEvent.h"

#include "base/TypeBuilder.h"

namespace zorva::ui::richtext {

void SymbolTextEvent::OnEnable() {
    // A label that was set beforehand is kept, and it may be on another object.
    if (!d_symbolText) d_symbolText = GetComponent<URichLabel>();
}

void SymbolTextEvent::OnPointerDown(engine::PointerEventData& event) {
    if (d_symbolText) tap.Press(*d_symbolText, event);
}

void SymbolTextEvent::OnPointerUp(engine::PointerEventData& event) {
    // A release that completes no tap gives null, and the event is not raised.
    if (const NodePtr node = d_symbolText ? tap.Release(*d_symbolText, event) : nullptr) OnClick.Invoke(node);
}

void SymbolTextEvent::Describe(TypeBuilder<SymbolTextEvent>& type) {
    type.Base<Behaviour>()
        .Field("d_symbolText", &SymbolTextEvent::d_symbolText)
        .Field("OnClick", &SymbolTextEvent::OnClick);
}

}  // namespace zorva::ui::richtext
