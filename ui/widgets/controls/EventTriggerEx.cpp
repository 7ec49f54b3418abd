/*
 * Turns pointer and selection events into calls of assigned callbacks. Both triggers pass through
 * a Report function, which adds the trigger's object to the arguments and does nothing when no
 * callback is set. In EventTriggerEx the drag flag connects the handlers: it is raised when a drag
 * begins, lowered when the drag ends or the component is disabled, and read by the click and
 * release handlers.
 */
#include "ui/widgets/controls/EventTriggerEx.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

using namespace engine;

// On an object that already has the trigger this replaces the value and leaves the callbacks
// alone.
EventTriggerEx* EventTriggerEx::Add(GameObject& go, Value delegateObject) {
    EventTriggerEx* trigger = Get(go);
    trigger->delegateObject = std::move(delegateObject);
    return trigger;
}

// For a press, `addPress` gets the value, the object and true, while `onPress` gets the object and
// true. The value is passed as a copy, so a callback may assign `delegateObject` during the call.
template <class... Natives>
void EventTriggerEx::Report(const Callback& withValue, const Callback& plain, const Natives&... natives) {
    if (withValue) {
        withValue(Value(delegateObject), GetGameObject(), natives...);
    } else if (plain) {
        plain(GetGameObject(), natives...);
    }
}

void EventTriggerEx::OnPointerClick(PointerEventData&) {
    if (!_isDraging) Report(addClick, onClick);
}

void EventTriggerEx::OnPointerDown(PointerEventData& event) {
    EventTrigger::OnPointerDown(event);
    Report(addPress, onPress, true);
}

void EventTriggerEx::OnPointerUp(PointerEventData& event) {
    // Returns before the base call, so the trigger's own entries miss this release too. It depends
    // on the flag still being up, that is, on the release arriving before OnEndDrag.
    if (_isDraging && !IsForcePressUp) return;
    EventTrigger::OnPointerUp(event);
    Report(addPress, onPress, false);
}

void EventTriggerEx::OnBeginDrag(PointerEventData& event) {
    EventTrigger::OnBeginDrag(event);
    _isDraging = true;
}

void EventTriggerEx::OnDrag(PointerEventData& event) {
    EventTrigger::OnDrag(event);
    Report(addDrag, onDrag, event.delta);
}

void EventTriggerEx::OnEndDrag(PointerEventData& event) {
    EventTrigger::OnEndDrag(event);
    _isDraging = false;
}

// Drops the script values here, so they are not kept alive for as long as something still holds
// the component.
void EventTriggerEx::OnDestroy() {
    parameter = {};
    delegateObject = {};
}

void EventTriggerEx::Describe(TypeBuilder<EventTriggerEx>& type) {
    type.Base<EventTrigger>()
        .StaticMethod("Get", &EventTriggerEx::Get)
        .StaticMethod("Add", &EventTriggerEx::Add)
        .Field("onClick", &EventTriggerEx::onClick)
        .Field("addClick", &EventTriggerEx::addClick)
        .Field("onPress", &EventTriggerEx::onPress)
        .Field("addPress", &EventTriggerEx::addPress)
        .Field("onDrag", &EventTriggerEx::onDrag)
        .Field("addDrag", &EventTriggerEx::addDrag)
        .Field("IsForcePressUp", &EventTriggerEx::IsForcePressUp);
    type.Field("parameter", &EventTriggerEx::parameter).Transient();
    type.Field("delegateObject", &EventTriggerEx::delegateObject).Transient();
}

// The event data is not handed on; the callback learns only which object was hit.
void UEventTriggerListener::Report(const Callback& callback) {
    if (callback) callback(GetGameObject());
}

// The script names are shorter than the handlers': `onDown` belongs to OnPointerDown, and
// `onUpdateSelect` to OnUpdateSelected.
void UEventTriggerListener::Describe(TypeBuilder<UEventTriggerListener>& type) {
    type.Base<EventTrigger>()
        .StaticMethod("Get", &UEventTriggerListener::Get)
        .Field("onClick", &UEventTriggerListener::onClick)
        .Field("onDown", &UEventTriggerListener::onDown)
        .Field("onEnter", &UEventTriggerListener::onEnter)
        .Field("onExit", &UEventTriggerListener::onExit)
        .Field("onUp", &UEventTriggerListener::onUp)
        .Field("onSelect", &UEventTriggerListener::onSelect)
        .Field("onUpdateSelect", &UEventTriggerListener::onUpdateSelect);
}

}  // namespace zorva::ui
