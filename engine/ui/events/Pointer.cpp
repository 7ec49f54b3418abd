/*
 * Turns the position and button state of one pointer into enter, exit, press, click, drag, drop
 * and scroll events. MoveTo must come first in a frame, because it stores the ray cast result that
 * the other steps read through Hit. Press picks the targets, Drag and Release then send to those
 * same targets wherever the pointer has gone, and one event record carries the state between them.
 */
#include "engine/ui/events/Pointer.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace zorva::engine {
namespace {

constexpr float DoubleClickSeconds = 0.3f;

}  // namespace

Pointer::Pointer(EventSystem& system, int id) : system(system), id(id), event(std::make_shared<PointerEventData>()) {
    event->pointerId = id;
}

void Pointer::MoveTo(Vector2 screenPoint) {
    // Measured from the pointer's own copy of the position, so a handler that alters the record
    // cannot distort the next delta.
    event->delta = screenPoint - position;
    event->position = position = screenPoint;
    event->scrollDelta = Vector2::Zero;
    event->used = false;
    hasMoved = event->delta != Vector2::Zero;
    event->pointerCurrentRaycast = system.Raycast(screenPoint);
    Hover(Hit());
}

void Pointer::Hover(GameObject* object) {
    // Nothing to send while the innermost object stays the same, or while there was none and still
    // is none.
    if (hovered.empty() ? !object : object && hovered.front() == object) return;

    std::vector<Handle<GameObject>> now;
    for (Transform* at = object ? object->GetTransform() : nullptr; at; at = at->GetParent())
        now.emplace_back(at->GetGameObject());
    // The new chain is stored before any handler runs, and the loops below use local lists, so a
    // handler that causes another hover does not disturb them.
    const std::vector<Handle<GameObject>> before = std::exchange(hovered, now);
    const auto isIn = [](const auto& objects, const Handle<GameObject>& each) {
        return std::find(objects.begin(), objects.end(), each) != objects.end();
    };

    // Objects in both chains get neither event. Going from button A to button B in one panel, A
    // exits and B enters, while the panel hears nothing.
    for (const Handle<GameObject>& left : before) {
        if (!isIn(now, left)) ExecuteEvent(left.get(), &IPointerExitHandler::OnPointerExit, *event);
    }
    event->pointerEnter = object;
    for (const Handle<GameObject>& entered : now) {
        if (!isIn(before, entered)) ExecuteEvent(entered.get(), &IPointerEnterHandler::OnPointerEnter, *event);
    }
}

void Pointer::Press() {
    isPressed = true;
    // The move that brought the pointer here must not count as the start of a drag.
    hasMoved = false;
    event->delta = Vector2::Zero;
    event->pressPosition = position;
    event->pointerPressRaycast = event->pointerCurrentRaycast;
    event->eligibleForClick = event->useDragThreshold = true;
    event->dragging = false;

    // Done before the down event, so that a control which selects itself in its down handler is
    // not deselected again.
    if (FindEventHandler<ISelectHandler>(Hit()) != system.GetSelected()) system.SetSelected(nullptr);

    clickTarget = FindEventHandler<IPointerClickHandler>(Hit());
    GameObject* downTarget = FindEventHandler<IPointerDownHandler>(Hit());
    // This object gets the up event later. The nearest down handler comes first, then the click
    // handler, then an up handler.
    event->pointerPress = downTarget ? downTarget : clickTarget.get();
    if (!event->pointerPress) event->pointerPress = FindEventHandler<IPointerUpHandler>(Hit());
    CountClick(event->pointerPress.get());
    ExecuteEvent(downTarget, &IPointerDownHandler::OnPointerDown, *event);

    event->pointerDrag = FindEventHandler<IDragHandler>(Hit());
    ExecuteEvent(event->pointerDrag.get(), &IInitializePotentialDragHandler::OnInitializePotentialDrag, *event);
}

void Pointer::CountClick(GameObject* pressed) {
    const float now = Time::GetUnscaledTime();
    // The window runs from the previous press, not the first. Presses on one object at 1.0, 1.2
    // and 1.6 seconds count 1, 2 and 1, since the last gap of 0.4 is too long.
    const bool isRepeated = pressed && lastPressed == pressed && now - event->clickTime < DoubleClickSeconds;
    event->clickCount = isRepeated ? event->clickCount + 1 : 1;
    event->clickTime = now;
    lastPressed = pressed;
}

void Pointer::Drag() {
    if (!isPressed || !hasMoved || !event->pointerDrag) return;
    if (!event->dragging) {
        // With a threshold of 10, a distance of 9 waits and exactly 10 begins the drag. A handler
        // that clears useDragThreshold after the press lets the first move begin it.
        const bool isNear =
            Vector2::Distance(position, event->pressPosition) < static_cast<float>(system.pixelDragThreshold);
        if (event->useDragThreshold && isNear) return;
        BeginDrag();
    }
    ExecuteEvent(event->pointerDrag.get(), &IDragHandler::OnDrag, *event);
}

void Pointer::BeginDrag() {
    ExecuteEvent(event->pointerDrag.get(), &IBeginDragHandler::OnBeginDrag, *event);
    event->dragging = true;
    // A button inside a list lets go once the list moves.
    if (event->pointerPress == event->pointerDrag) return;
    // Clearing the press and the click here keeps Release from sending a second up or a click. An
    // object that is both pressed and dragged returned above and keeps both.
    ExecuteEvent(event->pointerPress.get(), &IPointerUpHandler::OnPointerUp, *event);
    event->pointerPress = nullptr;
    event->eligibleForClick = false;
}

void Pointer::Release(bool isCancelled) {
    // A release without a press, or a second one, sends nothing.
    if (!std::exchange(isPressed, false)) return;
    ExecuteEvent(event->pointerPress.get(), &IPointerUpHandler::OnPointerUp, *event);

    // The click needs the same click handler under the pointer now as at the press, though the
    // graphic that was hit may differ.
    if (!isCancelled && event->eligibleForClick && clickTarget == FindEventHandler<IPointerClickHandler>(Hit())) {
        ExecuteEvent(clickTarget.get(), &IPointerClickHandler::OnPointerClick, *event);
    }
    event->eligibleForClick = false;
    event->pointerPress = nullptr;

    if (event->dragging) {
        // The drop goes out while pointerDrag and dragging are still set, so the receiver can tell
        // what was dragged.
        if (!isCancelled) BubbleEvent(Hit(), &IDropHandler::OnDrop, *event);
        ExecuteEvent(event->pointerDrag.get(), &IEndDragHandler::OnEndDrag, *event);
    }
    event->dragging = false;
    event->pointerDrag = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
    if (notches == Vector2::Zero) return;
    event->scrollDelta = notches;
    BubbleEvent(Hit(), &IScrollHandler::OnScroll, *event);
}

}  // namespace zorva::engine
