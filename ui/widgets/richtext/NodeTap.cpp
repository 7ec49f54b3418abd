/*
 * Recognizes a tap by comparing what the label's render cache finds under the pointer at the press
 * and at the release.
 */
#include "ui/widgets/richtext/NodeTap.h"

#include "engine/ui/canvas/Canvas.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/URichLabel.h"

namespace zorva::ui::richtext {

namespace {

// Empty if the pointer's position gives no point on the label's rectangle. A label without a
// canvas is measured with a null camera.
std::optional<engine::Vector2> PointIn(const URichLabel& label, const engine::PointerEventData& event) {
    const engine::Canvas* canvas = label.GetCanvas();
    return Tools::ScreenPointToWorldPointInRectangle(*label.GetRectTransform(), event.position,
                                                     canvas ? canvas->GetEventCamera() : nullptr);
}

}  // namespace

void NodeTap::Press(const URichLabel& label, const engine::PointerEventData& event) {
    if (const auto localPosition = PointIn(label, event)) d_down_basedata = label.renderCache().Get(*localPosition);
}

NodePtr NodeTap::Release(const URichLabel& label, const engine::PointerEventData& event) {
    // Taken out before any check, so a drag or a miss uses up the press too.
    const std::optional<RenderCache::Hit> pressed = std::exchange(d_down_basedata, std::nullopt);
    if (event.dragging || !pressed) return nullptr;
    const auto localPosition = PointIn(label, event);
    // Also fails when nothing lies under the release, since `pressed` holds a hit here.
    if (!localPosition || label.renderCache().Get(*localPosition) != pressed) return nullptr;
    return label.renderCache().NodeOf(*pressed);
}

}  // namespace zorva::ui::richtext
