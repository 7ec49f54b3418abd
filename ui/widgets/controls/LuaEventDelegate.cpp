/*
 * Wraps a script function and its value into a call without arguments, which then sits in a
 * callback list as an ordinary entry. The wrapper is shared between this object and the entry, so
 * the entry works on after the object is gone. A counter in the wrapper marks the calls that
 * AddEvent placed, and both adding and removing search the list for such a mark.
 */
#include "ui/widgets/controls/LuaEventDelegate.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

struct LuaEventDelegate::BoundCall final : Callable {
    // Arguments from the caller are ignored; the function gets just the stored value.
    Value Call(Arguments) override { return _callBack ? _callBack(Value(_parameter)) : Value(); }

    Callback _callBack;
    Value _parameter;
    /// How many lists AddEvent has put it into. Counting here spares a table of all such calls, which would keep the
    /// script's values alive long after their lists are gone.
    int timesAdded = 0;
};

LuaEventDelegate::LuaEventDelegate() : bound(std::make_shared<BoundCall>()) {}

LuaEventDelegate::LuaEventDelegate(Callback callBack, Value parm) : LuaEventDelegate() {
    bound->_callBack = std::move(callBack);
    bound->_parameter = std::move(parm);
    // The counter stays at 0 here, so AddEvent and Remove do not take this entry for one of
    // theirs.
    evt = std::make_shared<EventDelegate>(Callback(bound));
}

LuaEventDelegate::LuaEventDelegate(const EventDelegateList& list, Callback callback, Value luaTable)
    : LuaEventDelegate() {
    // With a null list this only logs a warning, and the object stays without a function.
    AddEvent(list, std::move(callback), std::move(luaTable));
}

std::shared_ptr<LuaEventDelegate> LuaEventDelegate::Add(const EventDelegateList& list, Callback callback,
                                                        Value luaTable) {
    if (!EventDelegate::CheckCanAdd(list)) return nullptr;
    return std::make_shared<LuaEventDelegate>(list, std::move(callback), std::move(luaTable));
}

// If the list already holds the call for function F, adding G returns F's entry and leaves this
// object's own call untouched.
EventDelegatePtr LuaEventDelegate::AddEvent(const EventDelegateList& list, Callback callback, Value luaTable) {
    if (!EventDelegate::CheckCanAdd(list)) return nullptr;
    // Adding a function that the list has gives its entry.
    if (BoundCall* added = FindAdded(list)) return EventDelegate::Add(list, SharedFrom(added));

    bound->_callBack = std::move(callback);
    bound->_parameter = luaTable;
    // One object added to two lists counts 2. Removing it from one leaves 1, so the entry in the
    // other list is still found.
    ++bound->timesAdded;
    list->push_back(std::make_shared<EventDelegate>(Callback(bound)));
    list->back()->luaTableObject = std::move(luaTable);
    return list->back();
}

void LuaEventDelegate::Remove(const EventDelegateList& list, const Callback&) {
    BoundCall* added = list ? FindAdded(list) : nullptr;
    if (!added) return;
    // Counted down before the removal, since the entry may hold the last reference to the call.
    --added->timesAdded;
    EventDelegate::Remove(list, Callback(SharedFrom(added)));
}

// Runs the function directly, without a list. Before one is bound, this does nothing.
void LuaEventDelegate::EventCallBack() {
    bound->Call({});
}

LuaEventDelegate::BoundCall* LuaEventDelegate::FindAdded(const EventDelegateList& list) {
    for (const EventDelegatePtr& entry : *list) {
        auto* call = entry ? dynamic_cast<BoundCall*>(entry->GetCallback().Get()) : nullptr;
        if (call && call->timesAdded > 0) return call;
    }
    return nullptr;
}

// `Remove` keeps its callback parameter for scripts, though the function passed plays no part in
// the search.
void LuaEventDelegate::Describe(TypeBuilder<LuaEventDelegate>& type) {
    type.Constructor<>()
        .Constructor<Callback, Value>()
        .Constructor<EventDelegateList, Callback, Value>()
        .Field("evt", &LuaEventDelegate::evt)
        .Method("AddEvent", &LuaEventDelegate::AddEvent)
        .Method("EventCallBack", &LuaEventDelegate::EventCallBack)
        .StaticMethod("Add", &Add)
        .StaticMethod("Remove", &Remove);
}

}  // namespace zorva::ui
