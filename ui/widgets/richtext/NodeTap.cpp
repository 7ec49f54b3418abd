#include "ui/widgets/richtext/NodeTap.h"

#include "engine/ui/canvas/Canvas.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/URichLabel.h"

namespace zorva::ui::richtext {

namespace {

std::optional<engine::Vector2> PointIn(const URichLabel& label, const engine::PointerEventData& event) {
    const engine::Canvas* canvas = label.GetCanvas();
    return Tools::ScreenPointToWorldPointInRectangle(*label.GetRectTransform(), event.position,
                                                     canvas ? canvas->GetEventCamera() : nullptr);
}

}  // namespace

void NodeTap::Press(const URichLabel& label, const engine::PointerEventData& event) {
    if (const auto localPosition = PointIn(label, event)) d_down_basedata = label.renderCache().Get(*localPosition);
}

NodePtr NodeTap::Release(const URichLabel& label, const engine::PointerEventData& event) const {
    if (event.dragging || !d_down_basedata) return nullptr;
    const auto localPosition = PointIn(label, event);
    if (!localPosition || label.renderCache().Get(*localPosition) != d_down_basedata) return nullptr;
    return label.renderCache().NodeOf(*d_down_basedata);
}

}  // namespace zorva::ui::richtext
