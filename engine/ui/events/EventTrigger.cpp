/*
 * Hands an incoming event to the listed entries of its kind, in list order, and describes the
 * entry and the trigger to the type builder.
 */
#include "engine/ui/events/EventTrigger.h"

#include "base/TypeBuilder.h"
namespace zorva::engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType kind) {
    // Each entry has its own shared allocation, so the returned reference stays good when the list
    // grows.
    Entry& entry = *triggers.emplace_back(std::make_shared<Entry>());
    entry.eventID = kind;
    return entry;
}

void EventTrigger::Run(EventTriggerType kind, BaseEventData& event) {
    // By index, and holding the entry: a listener may change the list.
    for (size_t i = 0; i < triggers.size(); ++i) {
        // The size is read again at each step, so an entry that a listener appends is still
        // reached in this pass.
        const std::shared_ptr<Entry> entry = triggers[i];
        if (entry && entry->eventID == kind) entry->callback.Invoke(event);
    }
}

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Constructor<>()
        .Field("eventID", &EventTrigger::Entry::eventID)
        .Field("callback", &EventTrigger::Entry::callback);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
    type.Base<Behaviour>().Field("triggers", &EventTrigger::triggers).Method("AddEntry", &EventTrigger::AddEntry);
}

}  // namespace zorva::engine
