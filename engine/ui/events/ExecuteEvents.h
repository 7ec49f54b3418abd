#pragma once

#include <type_traits>

#include "engine/device/Console.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

// Delivers events to the enabled components that implement a handler interface. A null target is nobody.
namespace zorva::engine {

/// The nearest object from `start` upwards that has such a handler.
template <class Handler>
GameObject* FindEventHandler(GameObject* start) {
    for (Transform* at = start ? start->GetTransform() : nullptr; at; at = at->GetParent()) {
        if (HasLive<Handler>(*at->GetGameObject())) return at->GetGameObject();
    }
    return nullptr;
}

/// Calls every such handler on the object. An error in one is logged.
template <class Handler, class Data>
void ExecuteEvent(GameObject* target, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
    if (!target) return;
    ForEachLive<Handler>(*target,
                         [&](Handler& handler) { RunGuarded("An event handler", [&] { (handler.*method)(event); }); });
}

/// The same on the nearest object from `start` upwards that has one, which it returns.
template <class Handler, class Data>
GameObject* BubbleEvent(GameObject* start, void (Handler::*method)(Data&), std::type_identity_t<Data>& event) {
    GameObject* target = FindEventHandler<Handler>(start);
    ExecuteEvent(target, method, event);
    return target;
}

}  // namespace zorva::engine
