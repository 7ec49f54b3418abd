/*
 * Registers the members of raycast results and of selection and pointer events with the type
 * system under fixed names. The names are given apart from the member pointers, so renaming a C++
 * member leaves the registered name as it was.
 */
#include "engine/ui/events/EventData.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

void RaycastResult::Describe(TypeBuilder<RaycastResult>& type) {
    // No constructor is registered here or for BaseEventData, unlike for PointerEventData.
    type.Field("gameObject", &RaycastResult::gameObject)
        .Field("camera", &RaycastResult::camera)
        .Field("worldPosition", &RaycastResult::worldPosition)
        .Field("screenPosition", &RaycastResult::screenPosition)
        .Field("distance", &RaycastResult::distance)
        .Field("sortingLayer", &RaycastResult::sortingLayer)
        .Field("sortingOrder", &RaycastResult::sortingOrder);
}

void BaseEventData::Describe(TypeBuilder<BaseEventData>& type) {
    type.Field("used", &BaseEventData::used);
}

// Takes in the used flag through its base. The two cameras are registered with a getter alone,
// because they are not stored: each is read from a raycast result at the time of the call.
// Replacing pointerPressRaycast therefore changes pressEventCamera at once, and
// pointerCurrentRaycast does the same for enterEventCamera.
void PointerEventData::Describe(TypeBuilder<PointerEventData>& type) {
    type.Base<BaseEventData>()
        .Constructor<>()
        .Field("pointerId", &PointerEventData::pointerId)
        .Field("position", &PointerEventData::position)
        .Field("delta", &PointerEventData::delta)
        .Field("pressPosition", &PointerEventData::pressPosition)
        .Field("scrollDelta", &PointerEventData::scrollDelta)
        .Field("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
        .Field("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
        .Field("pointerEnter", &PointerEventData::pointerEnter)
        .Field("pointerPress", &PointerEventData::pointerPress)
        .Field("pointerDrag", &PointerEventData::pointerDrag)
        .Field("eligibleForClick", &PointerEventData::eligibleForClick)
        .Field("dragging", &PointerEventData::dragging)
        .Field("useDragThreshold", &PointerEventData::useDragThreshold)
        .Field("clickCount", &PointerEventData::clickCount)
        .Field("clickTime", &PointerEventData::clickTime)
        .Property("pressEventCamera", &PointerEventData::GetPressEventCamera)
        .Property("enterEventCamera", &PointerEventData::GetEnterEventCamera);
}

}  // namespace zorva::engine
