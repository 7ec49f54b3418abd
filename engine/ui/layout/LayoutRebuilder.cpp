/*
 * Finds the rectangle from which a layout must run, and runs it. MarkLayoutForRebuild climbs to
 * the outermost group and registers it; ForceRebuildLayoutImmediate then works through the tree,
 * calculating and controlling the widths before the heights. Calculating goes from children to
 * parents and controlling from parents to children. LayoutUtility merges the wishes of the
 * elements on one object, which groups read while they measure and place.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <climits>

#include "base/TypeBuilder.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/RebuildRegistry.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace zorva::engine {
namespace {

/// Goes on only below a group: elsewhere the children's sizes and the parent's do not bear on each other.
void ForEachLaidOutChild(RectTransform& rect, int axis, void (*visit)(RectTransform&, int)) {
    if (!HasLive<ILayoutGroup>(*rect.GetGameObject())) return;
    for (int i = 0; i < rect.GetChildCount(); ++i) {
        if (RectTransform* child = RectTransform::Of(rect.GetChild(i))) visit(*child, axis);
    }
}

void Calculate(RectTransform& rect, int axis) {
    // Children come first, because a group's measure reads the sizes that they have just
    // calculated.
    ForEachLaidOutChild(rect, axis, Calculate);
    ForEachLive<ILayoutElement>(*rect.GetGameObject(),
                                [axis](ILayoutElement& element) { element.CalculateLayoutInput(axis); });
}

void Control(RectTransform& rect, int axis) {
    const auto run = [axis](ILayoutController& controller) {
        axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    };
    // The object's own size must stand before its group divides it up, and the children's sizes
    // before their own groups run.
    ForEachLive<ILayoutSelfController>(*rect.GetGameObject(), run);
    ForEachLive<ILayoutGroup>(*rect.GetGameObject(), run);
    ForEachLaidOutChild(rect, axis, Control);
}

float WantedSize(const RectTransform& rect, int axis, float (ILayoutElement::*getSize)(int)) {
    std::pair<int, float> best(INT_MIN, 0);
    ForEachLive<ILayoutElement>(*rect.GetGameObject(), [&](ILayoutElement& element) {
        if (element.GetLayoutPriority() < best.first) return;
        const std::pair wish(element.GetLayoutPriority(), (element.*getSize)(axis));
        // Pairs compare by priority first, then by size: (1, 50) beats (0, 80), and (1, 70) beats
        // (1, 50). A negative size never wins, so a lower priority can still answer.
        if (wish.second >= 0 && wish > best) best = wish;
    });
    return best.second;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (RectTransform* parent = RectTransform::Of(root->GetParent())) {
        // The climb ends at the first parent without a live group, even if there is another group
        // further up.
        if (!HasLive<ILayoutGroup>(*parent->GetGameObject())) break;
        root = parent;
    }
    const GameObject& top = *root->GetGameObject();
    // Without a group or self controller at the top there is nothing to run, so nothing is
    // registered.
    if (HasLive<ILayoutGroup>(top) || HasLive<ILayoutSelfController>(top)) RebuildRegistry::RegisterLayoutRoot(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Widths of the whole tree come first, since a height may depend on them, as in a flexible
    // grid.
    for (const int axis : {0, 1}) {
        Calculate(root, axis);
        Control(root, axis);
    }
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return WantedSize(rect, axis, &ILayoutElement::GetMinSize);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // Keeps preferred from falling below minimum, so groups can interpolate from one to the other.
    return math::Max(GetMinSize(rect, axis), WantedSize(rect, axis, &ILayoutElement::GetPreferredSize));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return WantedSize(rect, axis, &ILayoutElement::GetFlexibleSize);
}

void LayoutRebuilder::Describe(TypeBuilder<LayoutRebuilder>& type) {
    type.StaticMethod("MarkLayoutForRebuild", &LayoutRebuilder::MarkLayoutForRebuild)
        .StaticMethod("ForceRebuildLayoutImmediate", &LayoutRebuilder::ForceRebuildLayoutImmediate);
}

}  // namespace zorva::engine
