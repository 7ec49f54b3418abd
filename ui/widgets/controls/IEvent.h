#pragma once

#include "engine/ui/events/UIEvent.h"
#include "scripting/lua/LuaVar.h"

namespace zorva::ui {

/// A widget that reports its event to one script function, which gets `owner` first.
class IEvent {
public:
    /// Replaces the function bound before, and every other listener of the event.
    virtual void Add(LuaTablePtr owner, LuaFunctionPtr call) = 0;

protected:
    ~IEvent() = default;
};

/// Nothing without a function. The function may replace itself, or destroy its holder.
template <class... Natives>
Value CallIfBound(LuaFunctionPtr function, const Natives&... natives) {
    return function && function->IsAlive() ? function->call(natives...) : Value();
}

/// The script function of an IEvent with its owner table. A member of the widget.
class ScriptListener {
public:
    /// Becomes the only listener of one of the widget's own events. The function gets the owner, the event's
    /// arguments, and then `extras`.
    template <class... Args, class... Extras>
    void Listen(engine::UIEvent<Args...>& event, LuaTablePtr owner, LuaFunctionPtr call, Extras... extras) {
        event.RemoveAllListeners();
        Bind(std::move(owner), std::move(call));
        event.AddListener([this, extras...](Args... args) { Call(args..., extras...); });
    }

    void Bind(LuaTablePtr owner, LuaFunctionPtr call) {
        _owner = std::move(owner);
        _call = std::move(call);
    }

    /// For a widget whose several functions all get the owner that was given last.
    void SetOwner(LuaTablePtr owner) { _owner = std::move(owner); }

    /// For the widget's destruction.
    void Release(engine::ListenerList& event) {
        Bind(nullptr, nullptr);
        event.RemoveAllListeners();
    }

    /// Nothing without a function. The function may bind another, or destroy the widget.
    template <class... Natives>
    void Call(const Natives&... natives) const {
        CallIfBound(_call, _owner, natives...);
    }

private:
    LuaTablePtr _owner;
    LuaFunctionPtr _call;
};

}  // namespace zorva::ui
