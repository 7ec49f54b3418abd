/*
 * Moves an item along with the pointer, tells a script function where it was dropped, and then
 * brings it back. `SetLayer` must find the drag layer and note the parent before a drag can change
 * parents. `OnEndDrag` merely sets `isMoveBack`, and `Update` does the return over the following
 * frames. The goal is the world position that `Start` took once, so a later move of the item's
 * usual place does not change it.
 */
#include "ui/widgets/controls/UGUIDragDropItem.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva::ui {

using namespace engine;

void UGUIDragDropItem::SetLayer(eUILayer newLayer) {
    layer = newLayer;
    // The enumerator's name doubles as the name of the object to find under "UGUI_Root", so the
    // two have to match.
    const std::string_view name = TypeOf<eUILayer>().EnumeratorName(static_cast<int>(layer));
    const GameObject* root = GameObject::Find("UGUI_Root");
    Transform* layerObject = root ? root->GetTransform()->Find(name) : nullptr;
    // Leaving before the assignments keeps both parents from an earlier successful call, although
    // `layer` has already changed.
    if (!layerObject) return Console::LogError(fmt::format("{} not exist!", name));
    originParent = GetTransform()->GetParent();
    dragParent = layerObject;
}

std::optional<Vector3> UGUIDragDropItem::PointUnder(const PointerEventData& event) const {
    return RectTransformUtility::ScreenPointToWorldPointInRectangle(*GetRectTransform(), event.position,
                                                                    event.GetPressEventCamera());
}

void UGUIDragDropItem::OnBeginDrag(PointerEventData& event) {
    if (dragParent) GetTransform()->SetParent(dragParent.get());
    // Measured after the change of parent, so that the offset fits the item's position on the drag
    // layer.
    const std::optional<Vector3> grabbed = PointUnder(event);
    // An item at x 100 that is grabbed at 130 gets an offset of -30, so a pointer at 200 puts it
    // at 170. Without precision its pivot goes to the pointer.
    offset = isPrecision && grabbed ? GetTransform()->GetPosition() - *grabbed : Vector3::Zero;
    OnDrag(event);
}

void UGUIDragDropItem::OnDrag(PointerEventData& event) {
    // Without a point under the pointer the item stays where it is for this step.
    if (const auto point = PointUnder(event)) GetTransform()->SetPosition(*point + offset);
}

GameObject* UGUIDragDropItem::DropTarget(const PointerEventData& event) const {
    EventSystem* events = EventSystem::Current();
    if (!events) return nullptr;
    // The item itself is under the pointer too, and on top.
    for (const RaycastResult& hit : events->RaycastAll(event.position)) {
        if (hit.gameObject->GetTransform()->IsChildOf(GetTransform())) continue;
        // The first hit outside the item decides. If that object has no such component itself, the
        // result is null, even with another item beneath it.
        return hit.gameObject->GetComponent<UGUIDragDropItem>() ? hit.gameObject.get() : nullptr;
    }
    return nullptr;
}

void UGUIDragDropItem::OnEndDrag(PointerEventData& event) {
    // Runs before the return begins, while the item is still where it was dropped.
    CallIfBound(onDragDropReleaseLuaFunc, originParent.get(), DropTarget(event));
    isMoveBack = true;
}

void UGUIDragDropItem::Update() {
    if (!isMoveBack) return;
    Transform& item = *GetTransform();
    // Each frame covers a share of the remaining way. At speed 10 and 1/60 of a second that is a
    // sixth: 60 units become 50, then about 41.7.
    item.SetPosition(Vector3::Lerp(item.GetPosition(), originPos, Time::GetDeltaTime() * static_cast<float>(speed)));
    // Such shrinking steps hardly ever land exactly on the goal, so the last hundredth is skipped
    // by a jump.
    if (Vector3::Distance(item.GetPosition(), originPos) >= 0.01f) return;
    item.SetPosition(originPos);
    isMoveBack = false;
    // The old parent comes back only on arrival, which keeps the item on the drag layer during its
    // flight.
    if (originParent) item.SetParent(originParent.get());
}

void UGUIDragDropItem::Describe(TypeBuilder<UGUIDragDropItem>& type) {
    type.Base<UIBehaviour>()
        .Field("isPrecision", &UGUIDragDropItem::isPrecision)
        .Field("speed", &UGUIDragDropItem::speed)
        .Field("layer", &UGUIDragDropItem::layer)
        .Method("SetLayer", &UGUIDragDropItem::SetLayer)
        .Method("SetLuaReleaseFunc", &UGUIDragDropItem::SetLuaReleaseFunc);
}

}  // namespace zorva::ui
