#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <utility>

namespace zorva::engine {

/// Names a listener of one notification. 0 names none.
using ListenerId = uint64_t;

void LogListenerError(const std::exception& error);

/// Something that happens on the main thread and has any number of listeners, called in the order they were added.
/// Listeners may add and remove listeners; one that throws is logged and the rest still run.
template <class... Args>
class Notification {
public:
    /// A listener added during a raise is first called by the next one.
    ListenerId Add(std::function<void(Args...)> listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }

    void Remove(ListenerId id) {
        for (Listener& listener : listeners) listener.isRemoved |= listener.id == id;
        DropRemoved();
    }

    void Clear() {
        for (Listener& listener : listeners) listener.isRemoved = true;
        DropRemoved();
    }

    void Raise(Args... args) {
        const ListenerId newest = lastId;
        ++raising;
        for (Listener& listener : listeners) {
            if (listener.id > newest) break;
            try {
                if (!listener.isRemoved) listener.call(args...);
            } catch (const std::exception& error) {
                LogListenerError(error);
            }
        }
        --raising;
        DropRemoved();
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> call;
        bool isRemoved = false;
    };

    void DropRemoved() {
        if (raising == 0) listeners.remove_if([](const Listener& listener) { return listener.isRemoved; });
    }

    std::list<Listener> listeners;
    ListenerId lastId = 0;
    int raising = 0;
};

}  // namespace zorva::engine
