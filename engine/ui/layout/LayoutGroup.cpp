/*
 * Holds what the concrete groups share: choosing the children that take part, turning padding and
 * alignment into offsets, and writing a child's rectangle one axis at a time. Derived groups
 * compute a start with StartOffset or by themselves, and hand it to PlaceChild as a distance from
 * the top left edge.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "base/TypeBuilder.h"
#include "engine/ui/layout/LayoutElement.h"

namespace zorva::engine {

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A group above is at work, or about to be, and goes on down to this one.
    const Transform* parent = GetTransform()->GetParent();
    if (!parent || !HasLive<ILayoutGroup>(*parent->GetGameObject())) SetDirty();
}

// Null means that the child is skipped: it has no rectangle, is inactive, or has an enabled
// element that ignores the layout. A disabled element has no say.
RectTransform* LayoutGroup::LaidOutChild(int index) const {
    RectTransform* child = RectTransform::Of(GetTransform()->GetChild(index));
    if (!child || !child->GetGameObject()->IsActiveInHierarchy()) return nullptr;
    const auto* element = child->GetComponent<LayoutElement>();
    return element && element->IsEnabled() && element->GetIgnoreLayout() ? nullptr : child;
}

int LayoutGroup::CountChildren() const {
    int count = 0;
    ForEachChild([&](RectTransform&) { ++count; });
    return count;
}

float LayoutGroup::InnerSize(int axis) const {
    return GetRectTransform()->GetRect().Size()[axis] - padding.Along(axis);
}

float LayoutGroup::Alignment(int axis) const {
    const int place = static_cast<int>(childAlignment);
    // The anchors count row by row in threes: value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1,
    // so 0.5 down.
    return static_cast<float>(axis == 0 ? place % 3 : place / 3) / 2;
}

float LayoutGroup::StartOffset(int axis, float size) const {
    // With 300 units inside, a size of 100, padding 10 and centring, this is 10 + 200 * 0.5 = 110.
    // Content that is too large makes the difference negative and sticks out on the side away from
    // its alignment.
    return static_cast<float>(GetPadding().AtStart(axis)) + (InnerSize(axis) - size) * Alignment(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start, float extent) {
    const float pivot = child.GetPivot()[axis];
    Vector2 position = child.GetAnchoredPosition();
    // Positions grow upwards while `start` counts downwards, hence the signs and 1 - pivot: start
    // 10, extent 40 and pivot 0.25 give -10 - 30 = -40.
    position[axis] = axis == 0 ? start + extent * pivot : -start - extent * (1 - pivot);
    child.SetAnchors(Vector2::Up, Vector2::Up);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::ResizeChild(RectTransform& child, int axis, float size) {
    Vector2 sizeDelta = child.GetSizeDelta();
    // The other axis keeps its size, since it belongs to another pass.
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
}

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
    type.Constructor<>()
        .Factory([](int left, int right, int top, int bottom) {
            return RectOffset{left, right, top, bottom};
        })
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<UIBehaviour>()
        .Method("SetLayoutHorizontal", [](LayoutGroup& self) { self.SetLayoutHorizontal(); })
        .Method("SetLayoutVertical", [](LayoutGroup& self) { self.SetLayoutVertical(); });
    type.Property("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding).Stored();
    type.Property("childAlignment", &LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment).Stored();
}

}  // namespace zorva::engine
