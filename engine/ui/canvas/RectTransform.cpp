/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position
 * that follow the parent's rectangle. Refresh computes both from the stored fields, and goes on to
 * the children and the behaviours' hooks only if the rectangle changed. A local position that is
 * set directly goes the other way: OnLocalPositionSet derives the anchored position from it. The
 * rectangle lies in the object's own space, with the pivot at the origin.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/ui/UIBehaviour.h"

namespace zorva::engine {
namespace {

// Gives the corners the form in which Describe exposes them.
std::vector<Vector3> AsVector(const RectTransform::Corners& corners) {
    return {corners.begin(), corners.end()};
}

}  // namespace

RectTransform* RectTransform::Of(Transform* transform) {
    // Gives null for a null pointer as well as for a plain Transform, so callers can pass a
    // missing parent straight in.
    return dynamic_cast<RectTransform*>(transform);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors are in place before the one Refresh, so no hook sees a new anchor paired with
    // an old one.
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    // Refresh carries the present local z along and computes only x and y, so the new depth has to
    // be written separately.
    WriteLocalPosition(Vector3(GetLocalPosition().XY(), value.z));
    SetAnchoredPosition(value.XY());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Offsets are the distances of the rectangle's corners from their anchors. With a pivot of
    // 0.5, offsets of 10 and -10 give a size delta of -20 and an anchored position of 0: a
    // rectangle 20 smaller than the anchors' span, centred in it.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Refresh();
}

void RectTransform::StretchOverParent() {
    // Written without a Refresh, because SetAnchors does one for all the fields.
    sizeDelta = anchoredPosition = Vector2::Zero;
    SetAnchors(Vector2::Zero, Vector2::One);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    Vector2 delta = sizeDelta;
    // The size is the anchors' span plus the delta, so the delta is what the span leaves over. In
    // a parent 200 wide with anchors at 0.25 and 0.75, a size of 150 needs a delta of 50.
    delta[index] = size - (ParentRect().Size() * (anchorMax - anchorMin))[index];
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromFarEdge = edge == Edge::Top || edge == Edge::Right;
    anchorMin[axis] = anchorMax[axis] = fromFarEdge ? 1 : 0;
    sizeDelta[axis] = size;
    // Both anchors sit on the chosen edge, and the pivot is placed so that the rectangle starts at
    // the inset. A size of 100 with inset 10 and pivot 0.5 gives 60 from the left edge, or -60
    // from the right.
    anchoredPosition[axis] = fromFarEdge ? -inset - size * (1 - pivot[axis]) : inset + size * pivot[axis];
    Refresh();
}

RectTransform::Corners RectTransform::GetLocalCorners() const {
    // The order is bottom left, top left, top right, bottom right.
    return {Vector3(rect.Min()), Vector3(rect.XMin(), rect.YMax(), 0), Vector3(rect.Max()),
            Vector3(rect.XMax(), rect.YMin(), 0)};
}

RectTransform::Corners RectTransform::GetWorldCorners() const {
    Corners corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

void RectTransform::OnAttached() {
    OnLocalPositionSet();
}

void RectTransform::OnLocalPositionSet() {
    // The inverse of the position computed in Refresh. It keeps the two in step, so that a later
    // Refresh does not move the object back.
    anchoredPosition = GetLocalPosition().XY() - AnchorPoint(ParentRect());
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parentRect = Of(GetParent());
    return parentRect ? parentRect->rect : Rect();
}

Vector2 RectTransform::AnchorPoint(Rect parentRect) const {
    // The point between the anchors that lies at the pivot's share of the way. In a parent from
    // -100 to 100, with anchors at 0 and 0.5 and a pivot of 0.5, that is -100 + 200 * 0.25 = -50.
    return parentRect.Min() + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (Assign(field, value)) Refresh();
}

void RectTransform::Refresh() {
    const Rect parentRect = ParentRect();
    const Vector3 position(AnchorPoint(parentRect) + anchoredPosition, GetLocalPosition().z);
    // Comes before the size test, as a rectangle can move without changing its size.
    if (!position.Equals(GetLocalPosition())) WriteLocalPosition(position);

    const Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    // A size of 100 with a pivot of 0.25 reaches from -25 to 75. The children compute their places
    // from this rectangle alone, so the descent can end here if it is unchanged.
    if (!Assign(rect, Rect(-size * pivot, size))) return;

    // By index: a child's hook may add or remove children.
    for (int i = 0; i < GetChildCount(); ++i) {
        if (RectTransform* child = Of(GetChild(i))) child->Refresh();
    }
    // The hooks run after the children's Refresh, so they find the rectangles below already
    // adapted to the new size.
    ForEachLive<UIBehaviour>(*GetGameObject(), [](UIBehaviour& each) {
        RunGuarded("OnRectTransformDimensionsChange", [&] { each.OnRectTransformDimensionsChange(); });
    });
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>()
        .Property("anchorMin", &RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin)
        .Stored()
        .Property("anchorMax", &RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax)
        .Stored()
        .Property("pivot", &RectTransform::GetPivot, &RectTransform::SetPivot)
        .Stored()
        // For templates that prefer offsets. A copy takes the next two after them, which undoes any rounding.
        .Property("offsetMin", &RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin)
        .Stored()
        .Property("offsetMax", &RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax)
        .Stored()
        .Property("sizeDelta", &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta)
        .Stored()
        .Property("anchoredPosition", &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Stored()
        .Property("anchoredPosition3D", &RectTransform::GetAnchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
        .Property("rect", &RectTransform::GetRect)
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &RectTransform::SetInsetAndSizeFromParentEdge)
        .Method("StretchOverParent", &RectTransform::StretchOverParent)
        .Method("GetLocalCorners", [](RectTransform& self) { return AsVector(self.GetLocalCorners()); })
        .Method("GetWorldCorners", [](RectTransform& self) { return AsVector(self.GetWorldCorners()); });
}

}  // namespace zorva::engine
