/*
 * Stretches a rect between up to four sides, each tied to a point on a target's rect. A side's
 * point is a share of the target's extent plus a fixed offset, turned into world space so that
 * targets may have different parents. UpdateAnchors gathers the four points and writes position
 * and size. It counts on a middle pivot and on anchors that lie together, which
 * CancelOrigAnchorAndPivot sets up.
 */
#include "ui/widgets/layout/UGUIAnchor.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/layout/UGUIEx.h"

namespace zorva::ui {

using namespace engine;

void UGUIAnchor::UGUIAnchorData::ResetRelative() {
    // Without a side there is no matching edge, so the share stays as it was.
    if (AnchorType == eAnchorType::None) return;
    relative = AnchorType == eAnchorType::Right || AnchorType == eAnchorType::Top ? 1 : 0;
}

Vector3 UGUIAnchor::UGUIAnchorData::GetAnchorPt() const {
    Vector2 point;
    if (AnchorType != eAnchorType::None) {
        const int axis = AnchorType == eAnchorType::Left || AnchorType == eAnchorType::Right ? 0 : 1;
        const Rect rect = target->GetRect();
        // On a target from -100 to 100, a share of 1 and an offset of -10 give 90. The offset is
        // in the target's own units, so its scale applies too. The other axis stays 0, and
        // UpdateAnchors does not read it for that side.
        point[axis] = math::Lerp(rect.Min()[axis], rect.Max()[axis], relative) + absolute;
    }
    return target->TransformPoint(Vector3(point));
}

void UGUIAnchor::UGUIAnchorData::Describe(TypeBuilder<UGUIAnchorData>& type) {
    type.Constructor<eAnchorType>()
        .Field("target", &UGUIAnchorData::target)
        .Field("relative", &UGUIAnchorData::relative)
        .Field("absolute", &UGUIAnchorData::absolute)
        .Field("AnchorType", &UGUIAnchorData::AnchorType)
        .Method("ResetRelative", &UGUIAnchorData::ResetRelative)
        .Method("GetAnchorPt", &UGUIAnchorData::GetAnchorPt);
}

void UGUIAnchor::CancelOrigAnchorAndPivot() {
    constexpr Vector2 middle(0.5f, 0.5f);
    GetRectTransform()->SetAnchors(middle, middle);
    GetRectTransform()->SetPivot(middle);
}

void UGUIAnchor::UpdateAnchors() {
    RectTransform& rect = *GetRectTransform();
    const auto pointOf = [&](const Side& side, Vector3 (*ownEdge)(const RectTransform&)) {
        // A side without a target answers with the rect's present edge, so it stays put while the
        // others move.
        return side && side->target ? side->GetAnchorPt() : ownEdge(rect);
    };
    const Vector2 min(pointOf(leftAnchor, UGUIEx::GetLeft).x, pointOf(bottomAnchor, UGUIEx::GetBottom).y);
    const Vector2 max(pointOf(rightAnchor, UGUIEx::GetRight).x, pointOf(topAnchor, UGUIEx::GetTop).y);
    // All four points have been read by now; moving the rect earlier would shift the edges that
    // stand in for missing targets.
    rect.SetPosition(Vector3((min + max) / 2, rect.GetPosition().z));
    // The span is in world units and the size in local ones: at a total scale of 2, a span of 400
    // becomes a size of 200.
    rect.SetSizeDelta(rect.InverseTransformVector(Vector3(max - min)).XY());
}

void UGUIAnchor::SetAbsAnchor(GameObject& target, float left, float bot, float right, float top) {
    RectTransform* targetRect = RectTransform::Of(target.GetTransform());
    // A target without a rect transform leaves all sides unchanged.
    if (!targetRect) return;
    for (const auto& [side, offset] :
         {std::pair(leftAnchor, left), {rightAnchor, right}, {topAnchor, top}, {bottomAnchor, bot}}) {
        Require(side).target = targetRect;
        side->absolute = offset;
    }
    // With the usual side types, offsets now count from the matching edges, so 10, 10, -10, -10
    // insets the rect by 10 all round. The rect itself does not move until UpdateAnchors runs.
    ResetRelative();
}

void UGUIAnchor::ResetRelative() {
    for (const Side& side : {leftAnchor, rightAnchor, topAnchor, bottomAnchor}) Require(side).ResetRelative();
}

void UGUIAnchor::Describe(TypeBuilder<UGUIAnchor>& type) {
    type.Base<UIBehaviour>()
        .Field("leftAnchor", &UGUIAnchor::leftAnchor)
        .Field("rightAnchor", &UGUIAnchor::rightAnchor)
        .Field("topAnchor", &UGUIAnchor::topAnchor)
        .Field("bottomAnchor", &UGUIAnchor::bottomAnchor)
        .Method("CancelOrigAnchorAndPivot", &UGUIAnchor::CancelOrigAnchorAndPivot)
        .Method("UpdateAnchors", &UGUIAnchor::UpdateAnchors)
        .Method("SetAbsAnchor", &UGUIAnchor::SetAbsAnchor)
        .Method("ResetRelative", &UGUIAnchor::ResetRelative);
}

}  // namespace zorva::ui
