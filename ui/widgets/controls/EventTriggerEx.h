#pragma once

#include "engine/ui/events/EventTrigger.h"

// Event triggers with callbacks that are assigned rather than added. Each callback gets the trigger's object.
namespace zorva::ui {

/// Clicks, presses (with true, and false at the release) and drag steps (with the movement). An `add` callback gets
/// `delegateObject` first, and wins over its `on` twin. A press that became a drag gives no click and no release.
/// The trigger's own entries run as usual, but never for a click.
class EventTriggerEx : public engine::EventTrigger {
public:
    static void Describe(TypeBuilder<EventTriggerEx>& type);

    /// Both add one when the object has none.
    static EventTriggerEx* Get(engine::GameObject& go) { return go.GetOrAddComponent<EventTriggerEx>(); }
    static EventTriggerEx* Add(engine::GameObject& go, Value delegateObject);

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    Callback onClick, addClick;
    Callback onPress, addPress;
    Callback onDrag, addDrag;
    /// For the scripts' own use.
    Value parameter;
    Value delegateObject;
    /// Reports the release that ends a drag too.
    bool IsForcePressUp = false;

protected:
    /// A drag that is cut short never ends.
    void OnDisable() override { _isDraging = false; }
    void OnDestroy() override;

private:
    template <class... Natives>
    void Report(const Callback& withValue, const Callback& plain, const Natives&... natives);

    bool _isDraging = false;
};

/// Seven events, for which the trigger's own entries do not run.
class UEventTriggerListener : public engine::EventTrigger {
public:
    static void Describe(TypeBuilder<UEventTriggerListener>& type);

    static UEventTriggerListener* Get(engine::GameObject& go) { return go.GetOrAddComponent<UEventTriggerListener>(); }

    void OnPointerClick(engine::PointerEventData&) override { Report(onClick); }
    void OnPointerDown(engine::PointerEventData&) override { Report(onDown); }
    void OnPointerEnter(engine::PointerEventData&) override { Report(onEnter); }
    void OnPointerExit(engine::PointerEventData&) override { Report(onExit); }
    void OnPointerUp(engine::PointerEventData&) override { Report(onUp); }
    void OnSelect(engine::BaseEventData&) override { Report(onSelect); }
    void OnUpdateSelected(engine::BaseEventData&) override { Report(onUpdateSelect); }

    Callback onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;

private:
    void Report(const Callback& callback);
};

}  // namespace zorva::ui
