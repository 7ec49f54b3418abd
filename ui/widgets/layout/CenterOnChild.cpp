/*
 * Moves the content of a scroll view so that a chosen child lands on the picking point. ReCenter
 * chooses the nearest child, the private CenterOn turns the world distance into a target for the
 * content, and Update glides there. The end of a drag starts this anew, and the beginning of one
 * cancels it without the finishing callback.
 */
#include "ui/widgets/layout/CenterOnChild.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/scene/Time.h"

namespace zorva::ui {

using namespace engine;

void CenterOnChild::Awake() {
    scroll = GetComponent<ScrollRect>();
    // With limits, the scroll view would pull the content back when the first or last child is to
    // rest on the picking point.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    content = scroll->content;
}

void CenterOnChild::Start() {
    const auto centerFirst = [this] {
        defaultFirstCenteredObject ? CenterOn(defaultFirstCenteredObject->GetTransform()) : ReCenter();
    };
    // By then the children have been laid out.
    Invoke("CenterFirst", centerFirst, 0.1f);
}

std::optional<Vector3> CenterOnChild::CalPickingPoint() const {
    if (!scroll || !content) return std::nullopt;
    const RectTransform& view = *scroll->GetRectTransform();
    if (centerMode == CenterMode::centerOnChild) return Vector3(view.GetPosition().XY());

    const RectTransform* item = content->GetChildCount() > 0 ? RectTransform::Of(content->GetChild(0)) : nullptr;
    if (!item) return std::nullopt;
    // With a view of 300 by 200, its pivot in the middle, and an item of 100 by 50, the slack is
    // (100, 75). The point is then (-100, 75) in the view, where such an item touches the top-left
    // corner.
    const Vector2 slack = (view.GetRect().Size() - item->GetRect().Size()) / 2;
    const Vector3 point = view.TransformPoint({-slack.x, slack.y, 0});
    Console::Log(fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z));
    return point;
}

void CenterOnChild::ReCenter() {
    const std::optional<Vector3> point = CalPickingPoint();
    if (!point) return;
    Transform* nearest = nullptr;
    float least = math::Infinity;
    for (Transform* child : content->GetChildren()) {
        // Squared distances order the children just as well and save the root. Of two equally near
        // children the earlier one wins.
        const float distance = (child->GetPosition() - *point).XY().SqrMagnitude();
        if (!child->GetGameObject()->IsActiveSelf() || distance >= least) continue;
        nearest = child;
        least = distance;
    }
    if (nearest) CenterOn(*nearest, *point);
}

// Does nothing for a null target or when there is no picking point.
void CenterOnChild::CenterOn(Transform* target) {
    if (const auto point = target ? CalPickingPoint() : std::nullopt) CenterOn(*target, *point);
}

void CenterOnChild::CenterOn(Transform& target, Vector3 point) {
    centeredObject = target.GetGameObject();
    // The content's local position is measured in its parent, so the way is converted to that
    // space, which takes the canvas scale into account.
    const Vector2 way = Require(content->GetParent()).InverseTransformVector(point - target.GetPosition()).XY();
    // The two flags act as 0 or 1 and hold the content still on an axis that does not scroll: with
    // vertical scrolling alone, a way of (30, -40) becomes (0, -40).
    targetPos = content->GetLocalPosition() + Vector3(way * Vector2(scroll->horizontal, scroll->vertical));
    centering = true;
    if (onCenterCallBack) onCenterCallBack(Value(parmSelf), target.GetGameObject());
}

void CenterOnChild::OnEndDrag(PointerEventData&) {
    // Left-over inertia would otherwise work against the glide.
    if (scroll) scroll->StopMovement();
    ReCenter();
}

void CenterOnChild::Update() {
    if (!centering || !content) return;
    // The last step of a flick counts towards the view's velocity after the drag has ended.
    if (scroll) scroll->StopMovement();
    // Each frame covers a share of what is left: at speed 10 and 0.02 seconds that is a fifth, so
    // 100 units become 80, then 64.
    const Vector2 place = Vector2::Lerp(content->GetLocalPosition().XY(), targetPos.XY(), speed * Time::GetDeltaTime());
    // The glide slows down towards its end without quite arriving, so below 0.01 units the content
    // is put exactly on the target.
    centering = Vector2::Distance(place, targetPos.XY()) >= 0.01f;
    content->SetLocalPosition(centering ? Vector3(place) : targetPos);
    // The flag is already down here, so the callback may start centring on another child.
    if (!centering && onCenterFinished) onCenterFinished(Value(parmSelf), centeredObject.get());
}

void CenterOnChild::Describe(TypeBuilder<CenterOnChild>& type) {
    using Self = CenterOnChild;
    type.Base<Behaviour>()
        .Field("onCenterCallBack", &Self::onCenterCallBack)
        .Field("onCenterFinished", &Self::onCenterFinished)
        .Field("defaultFirstCenteredObject", &Self::defaultFirstCenteredObject)
        .Field("centerMode", &Self::centerMode)
        .Field("speed", &Self::speed)
        .Property("centeredObject", &Self::GetCenteredObject)
        .Method("ComInit", &Self::ComInit)
        .Method("ReCenter", &Self::ReCenter)
        .Method("CenterOn", Overload<Transform*>(&Self::CenterOn))
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Method("OnBeginDrag", &Self::OnBeginDrag);
    type.Field("parmSelf", &Self::parmSelf).Transient();
}

}  // namespace zorva::ui
