/*
 * Finds world points on a rectangle's edges, fits a rectangle around its children, and turns one
 * of nine anchors into fractions of width and height. The helpers keep no state of their own.
 * Absolute anchoring is passed on to a UGUIAnchor component.
 */
#include "ui/widgets/layout/UGUIEx.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "ui/widgets/layout/UGUIAnchor.h"

namespace zorva::ui {

using namespace engine;

Vector3 UGUIEx::Edge(const RectTransform& rect, Vector2 direction) {
    // TransformVector applies the scale. At scale 1 and without rotation, a size of (100, 40) and
    // the direction (-1, 0) give a point 50 to the left of the position.
    const Vector2 worldSize = rect.TransformVector(Vector3(rect.GetSizeDelta())).XY();
    return rect.GetPosition() + Vector3(worldSize * direction / 2);
}

void UGUIEx::SetAbsAnchor(Component& component, GameObject& target, float left, float bot, float right, float top) {
    component.GetGameObject()->GetOrAddComponent<UGUIAnchor>()->SetAbsAnchor(target, left, bot, right, top);
}

void UGUIEx::SetToChildBounds(RectTransform& rect) {
    std::optional<Bounds> united;
    std::vector<std::pair<Transform*, Vector3>> places;
    for (Transform* child : rect.GetChildren()) {
        const Bounds bounds = RectTransformUtility::CalculateRelativeRectTransformBounds(rect, *child);
        united ? united->Encapsulate(bounds) : void(united = bounds);
        // Read before the resize below, which could already have moved the child.
        places.emplace_back(child, child->GetLocalPosition());
    }
    const Bounds bounds = united.value_or(Bounds());
    // Before the children are placed, since it moves those that are anchored to an edge.
    rect.SetSizeDelta(bounds.Size().XY());
    // Children and parent move by opposite amounts. If the bounds span 10 to 30 in x, the children
    // go 20 left and the parent 20 right.
    for (const auto& [child, place] : places) child->SetLocalPosition(place - bounds.center);
    rect.SetLocalPosition(rect.GetLocalPosition() + bounds.center);
}

Vector2 UGUIEx::GetAnchorPoint(eUIAnchor anchor) {
    if (anchor < eUIAnchor::BottomLeft || anchor > eUIAnchor::TopRight) return {};
    // Relies on the order of eUIAnchor, three to a row from the bottom up. TopLeft is 6, so 6 % 3
    // = 0 and 6 / 3 = 2, halved to (0, 1).
    const int place = static_cast<int>(anchor);
    return Vector2(static_cast<float>(place % 3), static_cast<float>(place / 3)) / 2;
}

void UGUIEx::SetBlockingMask(GraphicRaycaster* raycaster, int layerMask) {
    if (raycaster) raycaster->blockingMask = layerMask;
}

void UGUIEx::Describe(TypeBuilder<UGUIEx>& type) {
    type.StaticMethod("GetLeft", &GetLeft)
        .StaticMethod("GetRight", &GetRight)
        .StaticMethod("GetTop", &GetTop)
        .StaticMethod("GetBottom", &GetBottom)
        .StaticMethod("SetAbsAnchor", &SetAbsAnchor)
        .StaticMethod("SetToChildBounds", &SetToChildBounds)
        .StaticMethod("GetAnchorPoint", &GetAnchorPoint)
        .StaticMethod("GetAnchorTypeByPivot", &GetAnchorTypeByPivot)
        .StaticMethod("GetTextAnchorByPivot", &GetTextAnchorByPivot)
        .StaticMethod("SetBlockingMask", &SetBlockingMask);
}

}  // namespace zorva::ui
