#pragma once

#include "core/events/EventManager.h"

namespace zorva {

/// The scripts' way to their battles: `ILManager`, and subscriptions to a battle's events on the event bus.
class ILToluaManager : public Object {
public:
    static void Describe(TypeBuilder<ILToluaManager>& type);

    /// Makes the id's battle and calls back. `LuaManager::ilRun` forces it into the module.
    static void InvokeUseIL(Callback callback, int localBattleID);
    static Value InvokeILMethod(std::string_view methodName, int localBattleID);
    static Value InvokeILMethodWithParam(std::string_view methodName, const ListPtr& list, int localBattleID);
    static void Update(int localBattleID);
    static void Destroy(int localBattleID);
    static bool HasBattleInstance(int localBattleID);

    /// `handler` gets `(parmSelf, eventType, [data])`. Throws, and registers nothing, when the id has no battle.
    static EventToken RegisterEventHandler(const std::string& eventType, EventHandler handler, int localBattleID,
                                           Value parmSelf);
    static void RemoveEventHandler(std::string_view eventType, const EventToken& eventData);
    static void ClearAllEventHandler();

    /// The list of the tokens made here for each event name.
    static inline TablePtr eventDict = MakeTable();

private:
    static void ILEventHandler(std::string_view key, const Value& data);
};

}  // namespace zorva
