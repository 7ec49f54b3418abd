#pragma once

#include "ui/widgets/richtext/URichLabel.h"

namespace zorva::ui::richtext {

/// Reports a tap on any of a rich label's content: a text, a link, a picture or a cartoon.
class SymbolTextEvent final : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    static void Describe(TypeBuilder<SymbolTextEvent>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    /// By default the label on the same object. Without one nothing is reported.
    Handle<URichLabel> d_symbolText;
    engine::UIEvent<NodePtr> OnClick;

protected:
    void OnEnable() override;
    void OnDisable() override { tap.Forget(); }

private:
    NodeTap tap;
};

}  // namespace zorva::ui::richtext
