/*
 * Forwards the engine's drag and press events to script functions that a component holds. `Add`
 * finds or creates the component on the object and fills in its owner and functions. From then on
 * each handler passes its event to `CallIfBound` with that owner and the component's own object.
 * Destruction lets go of the script references.
 */
#include "ui/widgets/controls/PointerEvents.h"

#include "base/TypeBuilder.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva::ui {

using namespace engine;

// The three functions share one type, so their order is easy to mix up: the drag step comes first,
// before begin and end.
DragEvent* DragEvent::Add(GameObject& go, Value owner, LuaFunctionPtr callDrag, LuaFunctionPtr callBeginDrag,
                          LuaFunctionPtr callEndDrag) {
    // A second call finds the same component. `_isDragging` is not reset here, so new functions
    // given in mid-drag leave the state as it was.
    DragEvent* events = go.GetOrAddComponent<DragEvent>();
    events->_owner = std::move(owner);
    events->_callDrag = std::move(callDrag);
    events->_callBeginDrag = std::move(callBeginDrag);
    events->_callEndDrag = std::move(callEndDrag);
    return events;
}

void DragEvent::OnBeginDrag(PointerEventData& event) {
    // The flag changes before the call, so a function that reads `IsDragging` gets true at the
    // beginning of a drag and false at its end.
    _isDragging = true;
    CallIfBound(_callBeginDrag, _owner, GetGameObject(), &event);
}

void DragEvent::OnDrag(PointerEventData& event) {
    CallIfBound(_callDrag, _owner, GetGameObject(), &event);
}

void DragEvent::OnEndDrag(PointerEventData& event) {
    _isDragging = false;
    CallIfBound(_callEndDrag, _owner, GetGameObject(), &event);
}

void DragEvent::OnDestroy() {
    _owner = {};
    _callBeginDrag = _callDrag = _callEndDrag = nullptr;
}

void DragEvent::Describe(TypeBuilder<DragEvent>& type) {
    type.Base<Behaviour>()
        .StaticMethod("Add", &DragEvent::Add, {Value(), Value()})
        .Property("IsDragging", &DragEvent::IsDragging);
}

PressEvent* PressEvent::Add(GameObject& go, Value owner, LuaFunctionPtr callDown, LuaFunctionPtr callUp) {
    PressEvent* events = go.GetOrAddComponent<PressEvent>();
    events->_owner = std::move(owner);
    events->_callDown = std::move(callDown);
    events->_callUp = std::move(callUp);
    return events;
}

void PressEvent::OnPointerDown(PointerEventData& event) {
    CallIfBound(_callDown, _owner, GetGameObject(), &event);
}

void PressEvent::OnPointerUp(PointerEventData& event) {
    CallIfBound(_callUp, _owner, GetGameObject(), &event);
}

void PressEvent::OnDestroy() {
    _owner = {};
    _callDown = _callUp = nullptr;
}

void PressEvent::Describe(TypeBuilder<PressEvent>& type) {
    type.Base<Behaviour>().StaticMethod("Add", &PressEvent::Add, {Value()});
}

}  // namespace zorva::ui
