/*
 * Lets listeners be attached to an object's events as data, a kind and a callback, instead of
 * through a handler class. Each override passes its event to Run with the matching kind, and Run
 * invokes the entries that carry it. Pointer events and selection events both reach the callbacks
 * as the base event type.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

// Entries are matched by equality with these. The values follow from the order, so a kind inserted
// in the middle renumbers those after it: PointerClick is 4 and would become 5. A new kind also
// needs an interface and an override in the trigger.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected
};

/// Takes every event on its object and passes each to the entries of its kind. It therefore also keeps those that it
/// has no entry for from bubbling, a drag among them.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IUpdateSelectedHandler {
public:
    /// Shared, since scripts make them.
    struct Entry : Object {
        static void Describe(TypeBuilder<Entry>& type);

        // An entry made without AddEntry answers to clicks until this is set.
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // The argument is a reference, so for a pointer kind it still refers to the sender's whole
        // pointer record.
        UIEvent<BaseEventData&> callback;
    };

    static void Describe(TypeBuilder<EventTrigger>& type);

    Entry& AddEntry(EventTriggerType kind);

    // Enter and exit do not bubble: the pointer sends them to each object up the parent chain, so
    // a trigger here does not keep them from its ancestors.
    void OnPointerEnter(PointerEventData& event) override { Run(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(PointerEventData& event) override { Run(EventTriggerType::PointerExit, event); }
    void OnPointerDown(PointerEventData& event) override { Run(EventTriggerType::PointerDown, event); }
    void OnPointerUp(PointerEventData& event) override { Run(EventTriggerType::PointerUp, event); }
    void OnPointerClick(PointerEventData& event) override { Run(EventTriggerType::PointerClick, event); }
    // Comes with the press, before it is known whether a drag will follow.
    void OnInitializePotentialDrag(PointerEventData& event) override {
        Run(EventTriggerType::InitializePotentialDrag, event);
    }
    void OnBeginDrag(PointerEventData& event) override { Run(EventTriggerType::BeginDrag, event); }
    void OnDrag(PointerEventData& event) override { Run(EventTriggerType::Drag, event); }
    void OnEndDrag(PointerEventData& event) override { Run(EventTriggerType::EndDrag, event); }
    void OnDrop(PointerEventData& event) override { Run(EventTriggerType::Drop, event); }
    void OnScroll(PointerEventData& event) override { Run(EventTriggerType::Scroll, event); }
    // Being a select handler, the trigger is what a press on or below its object can find first.
    // If its object is not the selected one, that press clears the selection.
    void OnSelect(BaseEventData& event) override { Run(EventTriggerType::Select, event); }
    void OnDeselect(BaseEventData& event) override { Run(EventTriggerType::Deselect, event); }
    void OnUpdateSelected(BaseEventData& event) override { Run(EventTriggerType::UpdateSelected, event); }

    // List order is call order. Several entries may share a kind, and null entries are skipped.
    std::vector<std::shared_ptr<Entry>> triggers;

private:
    void Run(EventTriggerType kind, BaseEventData& event);
};

}  // namespace zorva::engine
