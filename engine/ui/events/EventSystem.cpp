/*
 * Once a frame, turns fingers and the mouse into pointer events, and keeps track of the selected
 * object. Of all enabled event systems only the oldest does this work, and Current returns that
 * same one. Process first updates the selected object, then drops the pointers that ended, then
 * feeds each finger and at last the mouse to its Pointer. Raycasts gather hits from the live
 * raycasters of the canvases into one shared buffer and rank them by drawing order.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/Raycasting.h"

namespace zorva::engine {
namespace {

/// Greater for what is drawn later.
auto DrawingRank(const RaycastResult& hit) {
    // A hit without a camera belongs to an overlay canvas and ranks above every finite camera
    // depth.
    const float cameraDepth = hit.camera ? hit.camera->depth : math::Infinity;
    const Canvas& root = *hit.gameObject->GetComponentInParent<Canvas>(true)->GetRootCanvas();
    // Negated so that nearer is greater: 2 units away gives -2, which beats -5. It counts only
    // when depth, layer and order are all equal.
    const float nearness = -Viewpoint(hit.camera.get()).DistanceTo(root.GetTransform()->GetPosition());
    return std::tuple(cameraDepth, SortingLayer::GetLayerValueFromID(hit.sortingLayer), hit.sortingOrder, nearness);
}

}  // namespace

/// The enabled event systems, oldest first. An engine service.
class EventSystems {
public:
    EventSystems() {
        Engine::Current().At(FramePhase::Events).Add([this] {
            if (!enabled.empty()) enabled.front()->Process();
        });
    }

    std::vector<EventSystem*> enabled;
};

EventSystem* EventSystem::Current() {
    const auto* systems = Engine::Find<EventSystems>();
    // Null until an event system has been enabled and again when none is left, so callers have to
    // check.
    return systems && !systems->enabled.empty() ? systems->enabled.front() : nullptr;
}

void EventSystem::OnEnable() {
    Engine::Get<EventSystems>().enabled.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Engine::Get<EventSystems>().enabled, this);
    // A handler may be running, so the pointers are let go of only when the system next works.
    wasInterrupted = true;
}

bool EventSystem::IsPointerOverGameObject(std::optional<int> pointerId) const {
    return std::ranges::any_of(pointers, [&](const Pointer& pointer) {
        // Without an id the pointer's own id is compared with itself, so any pointer over a
        // graphic will do.
        return pointer.IsOverGraphic() && pointer.GetId() == pointerId.value_or(pointer.GetId());
    });
}

void EventSystem::CollectHits(Vector2 screenPoint, bool onlyTopmost) {
    hits.clear();
    // Backwards: of two canvases of one rank, the later is drawn on top.
    for (const Canvas* canvas : std::views::reverse(Engine::Get<CanvasSystem>().GetCanvases())) {
        const Canvas* sorting = canvas->GetSortingCanvas();
        // A canvas that sorts with another is passed over when that other has a live raycaster;
        // its own raycasters are asked only when there is none.
        if (sorting != canvas && HasLive<GraphicRaycaster>(*sorting->GetGameObject())) continue;
        ForEachLive<GraphicRaycaster>(*canvas->GetGameObject(), [&](const GraphicRaycaster& raycaster) {
            raycaster.Raycast(screenPoint, hits, onlyTopmost);
        });
    }
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    CollectHits(screenPoint, true);
    // Of equal hits max_element keeps the first, which the backward walk makes the one drawn on
    // top. The stable sort in RaycastAll keeps the same order.
    return hits.empty() ? RaycastResult() : *std::ranges::max_element(hits, {}, DrawingRank);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    CollectHits(screenPoint, false);
    std::ranges::stable_sort(hits, std::greater(), DrawingRank);
    return hits;
}

void EventSystem::SetSelected(GameObject* object) {
    // While the two events below are being sent, a handler's attempt to select something else is
    // ignored and does not nest.
    if (isSelecting || selected == object) return;
    isSelecting = true;
    ExecuteEvent(selected.get(), &IDeselectHandler::OnDeselect, *selectionEvent);
    selected = object;
    ExecuteEvent(selected.get(), &ISelectHandler::OnSelect, *selectionEvent);
    isSelecting = false;
}

void EventSystem::Process() {
    // One event object serves all selection events, so the mark left by last frame's handlers is
    // cleared here.
    selectionEvent->used = false;
    ExecuteEvent(selected.get(), &IUpdateSelectedHandler::OnUpdateSelected, *selectionEvent);
    DropLiftedPointers();
    for (const Touch& finger : Input::GetFingers()) ProcessFinger(finger);
    ProcessMouse();
}

/// Forgets the fingers that were lifted in the last frame, and cancels presses whose release went unseen.
void EventSystem::DropLiftedPointers() {
    const bool cancelAll = std::exchange(wasInterrupted, false);
    pointers.remove_if([&](Pointer& pointer) {
        const bool isDown = std::ranges::count(Input::GetFingers(), pointer.GetId(), &Touch::fingerId) > 0;
        if (cancelAll || !isDown) pointer.Release(true);
        // A finger still down keeps its pointer even when its press was just cancelled. The mouse
        // keeps its pointer with no button down, because it can still hover.
        if (isDown || (pointer.GetId() == Input::MouseFinger && hasMouse)) return false;
        pointer.Leave();
        return true;
    });
}

void EventSystem::ProcessFinger(const Touch& finger) {
    // The mouse is listed as a finger while pressed. A real touch clears the flag, which ends
    // hovering until the mouse moves or scrolls again.
    hasMouse = finger.fingerId == Input::MouseFinger;
    Pointer& pointer = PointerOf(finger.fingerId);
    pointer.MoveTo(finger.position);
    if (finger.phase == TouchPhase::Began) return pointer.Press();

    // A flick may move and lift within one frame; it is a drag all the same.
    pointer.Drag();
    if (!finger.IsOver()) return;
    pointer.Release(finger.phase == TouchPhase::Canceled);
    // A lifted finger is no longer over anything, whereas the mouse stays where it was released.
    // The pointer itself remains listed until the next DropLiftedPointers.
    if (!hasMouse) pointer.Leave();
}

void EventSystem::ProcessMouse() {
    // Stored before the return for touches, so that mouse movement during a touch does not count
    // as new once the touch is over.
    const bool hasMoved = Assign(lastMousePosition, Input::GetMousePosition());
    const Vector2 wheel = Input::GetMouseScrollDelta();
    if (Input::GetTouchCount() > 0) return;
    hasMouse |= hasMoved || wheel != Vector2::Zero;
    if (!hasMouse) return;

    Pointer& mouse = PointerOf(Input::MouseFinger);
    // With a button down, ProcessFinger has already moved this pointer in the same frame.
    if (Input::GetFingers().empty()) mouse.MoveTo(lastMousePosition);
    mouse.Scroll(wheel);
}

Pointer& EventSystem::PointerOf(int id) {
    const auto known = std::ranges::find(pointers, id, &Pointer::GetId);
    return known != pointers.end() ? *known : pointers.emplace_back(*this, id);
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    // The selection is registered as a read-only property and changes through
    // SetSelectedGameObject, which sends the events.
    type.Base<Behaviour>()
        .StaticProperty("current", &EventSystem::Current)
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Property("currentSelectedGameObject", &EventSystem::GetSelected)
        .Method("SetSelectedGameObject", &EventSystem::SetSelected)
        .Method("IsPointerOverGameObject", &EventSystem::IsPointerOverGameObject, {Value()})
        .Method("Raycast", &EventSystem::Raycast)
        .Method("RaycastAll", &EventSystem::RaycastAll);
}

}  // namespace zorva::engine
