#pragma once

#include <functional>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Notification.h"

namespace zorva::engine {

/// The listeners of a control's event as templates and scripts see them. A member of the control.
class ListenerList : public Object {
public:
    static void Describe(TypeBuilder<ListenerList>& type);

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    void AddCallback(Callback callback);
    /// Removes every listener that equals it.
    void RemoveCallback(const Callback& callback) { std::erase(callbacks, callback); }
    /// Also those that came with the template.
    virtual void RemoveAllListeners();

protected:
    bool HasCallbacks() const { return !stored.empty() || !callbacks.empty(); }
    /// Calls those that are listed now; an error in one is logged.
    void InvokeCallbacks(const List& arguments) const;

private:
    /// From the template. Copies of the control get these, but not the others.
    std::vector<Callback> stored;
    std::vector<Callback> callbacks;
};

/// An event of a control. Callbacks run first, then the native listeners, which take the arguments without boxing.
/// Listeners may add and remove listeners, and destroy the control.
template <class... Args>
class UIEvent : public ListenerList {
public:
    ListenerId AddListener(std::function<void(Args...)> listener) { return listeners.Add(std::move(listener)); }
    void RemoveListener(ListenerId id) { listeners.Remove(id); }

    void RemoveAllListeners() override {
        ListenerList::RemoveAllListeners();
        listeners.Clear();
    }

    void Invoke(Args... args) {
        if (HasCallbacks()) InvokeCallbacks(List{ToValue(args)...});
        listeners.Raise(args...);
    }

private:
    Notification<Args...> listeners;
};

}  // namespace zorva::engine

/// Every kind of event is the one registered class, so `.Field("onClick", &Button::onClick)` needs no more.
template <class... Args>
struct zorva::Convert<zorva::engine::UIEvent<Args...>> : Convert<engine::ListenerList> {};
