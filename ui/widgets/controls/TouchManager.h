#pragma once

#include <map>
#include <vector>

#include "base/Callback.h"
#include "engine/input/GestureSource.h"

namespace zorva::ui {

using eTouchEventType = engine::FingerEvent;

/// The one place where touches on the game world reach the scripts. Each event goes to the typed handlers and then to
/// the script functions, until one consumes it; a finger that is over UI raises nothing, not even its Up. Handlers may
/// add and remove handlers, which counts from the next event.
class TouchManager : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TouchManager>& type);

    /// Makes the object "TouchRoot", which survives scene changes, with a gesture source and the hub.
    static void Init();
    static void Enable() { SwitchSource(true); }
    static void Disable() { SwitchSource(false); }

    /// A typed handler gets the finger, and consumes the event with any result but false or none.
    void AddEvent(int type, Callback handler) { _dictEvent[type].push_back(std::move(handler)); }
    void RemoveEvent(int type, const Callback& handler) { RemoveFirst(_dictEvent[type], handler); }
    /// A script function consumes it only with the boolean true.
    void AddEventLua(int type, Callback function) { _dictEventLua[type].push_back(std::move(function)); }
    void RemoveEventLua(int type, const Callback& function) { RemoveFirst(_dictEventLua[type], function); }

    /// The same with the list of all fingers, those over UI included.
    void AddGestureEvent(Callback handler) { _listGestureEvent.push_back(std::move(handler)); }
    void RemoveGestureEvent(const Callback& handler) { RemoveFirst(_listGestureEvent, handler); }
    void AddGestureEventLua(Callback function) { _listGestureEventLua.push_back(std::move(function)); }
    void RemoveGestureEventLua(const Callback& function) { RemoveFirst(_listGestureEventLua, function); }

    static inline Handle<TouchManager> Instance;

    /// For the scripts' own use.
    engine::ScreenQuery ComQuery;
    Handle<engine::GestureSource> ComPluginTouch;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Handlers = std::vector<Callback>;

    static void SwitchSource(bool enabled);
    static void RemoveFirst(Handlers& handlers, const Callback& handler);
    void OnFinger(eTouchEventType event, const engine::FingerPtr& finger);

    std::map<int, Handlers> _dictEvent;
    std::map<int, Handlers> _dictEventLua;
    Handlers _listGestureEvent;
    Handlers _listGestureEventLua;
    engine::ListenerId fingerListener = 0;
    engine::ListenerId gestureListener = 0;
};

}  // namespace zorva::ui
