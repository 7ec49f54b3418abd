#pragma once

#include "ui/widgets/controls/EventDelegate.h"

namespace zorva::ui {

/// Puts a script's function into a callback list, with a value that the function gets back. A list holds one such
/// entry at most: the first function stays until `Remove`. Shared with the script that made it; the entry outlives it.
class LuaEventDelegate : public Object {
public:
    static void Describe(TypeBuilder<LuaEventDelegate>& type);

    LuaEventDelegate();
    /// Makes `evt`, for the caller to put into a list.
    LuaEventDelegate(Callback callBack, Value parm);
    LuaEventDelegate(const EventDelegateList& list, Callback callback, Value luaTable);

    /// These give null for a null list.
    static std::shared_ptr<LuaEventDelegate> Add(const EventDelegateList& list, Callback callback, Value luaTable);
    EventDelegatePtr AddEvent(const EventDelegateList& list, Callback callback, Value luaTable);
    /// Removes the entry that AddEvent made, whichever function it holds.
    static void Remove(const EventDelegateList& list, const Callback& callback);

    void EventCallBack();

    EventDelegatePtr evt;

private:
    struct BoundCall;

    /// Null when the list has no entry from AddEvent.
    static BoundCall* FindAdded(const EventDelegateList& list);

    std::shared_ptr<BoundCall> bound;
};

}  // namespace zorva::ui
