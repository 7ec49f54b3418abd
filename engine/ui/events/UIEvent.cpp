/*
 * Holds an event's callbacks in two lists, those from the template and those added later, and
 * calls them in that order.
 */
#include "engine/ui/events/UIEvent.h"

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"

namespace zorva::engine {

void ListenerList::AddCallback(Callback callback) {
    // Empty callbacks are dropped here, but stored ones do not pass this way, hence the test while
    // invoking.
    if (callback) callbacks.push_back(std::move(callback));
}

void ListenerList::RemoveAllListeners() {
    stored.clear();
    callbacks.clear();
}

void ListenerList::InvokeCallbacks(const List& arguments) const {
    // The loop runs on a copy and reads no member afterwards, so a listener may change the lists
    // or destroy the control. One added meanwhile waits for the next call.
    std::vector<Callback> listed = stored;
    listed.insert(listed.end(), callbacks.begin(), callbacks.end());
    for (const Callback& callback : listed) {
        if (callback) RunGuarded("A listener", [&] { callback.Apply(arguments); });
    }
}

void ListenerList::Describe(TypeBuilder<ListenerList>& type) {
    type.Field("listeners", &ListenerList::stored)
        .Hidden()
        .Method("AddListener", &ListenerList::AddCallback)
        .Method("RemoveListener", &ListenerList::RemoveCallback)
        .Method("RemoveAllListeners", &ListenerList::RemoveAllListeners);
}

}  // namespace zorva::engine
