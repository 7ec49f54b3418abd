/*
 * Gives the scripts static calls that pass on to the battle manager, and joins a battle's events
 * to the event bus. Registering a handler makes the battle report the event to ILEventHandler,
 * which sends it over the bus to every subscriber. The tokens are also kept by event name in
 * `eventDict`, so that all can be taken off together. The scripts can reach that table, so the
 * methods check it before use.
 */
#include "app/battle/ILToluaManager.h"

#include <algorithm>

#include "app/battle/ILManager.h"
#include "base/TypeBuilder.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

void ILToluaManager::Describe(TypeBuilder<ILToluaManager>& type) {
    type.Constructor<>()
        .StaticField("eventDict", &eventDict)
        .StaticMethod("InvokeUseIL", &InvokeUseIL)
        .StaticMethod("InvokeILMethod", &InvokeILMethod)
        .StaticMethod("InvokeILMethodWithParam", &InvokeILMethodWithParam)
        .StaticMethod("Update", &Update)
        .StaticMethod("Destroy", &Destroy)
        .StaticMethod("HasBattleInstance", &HasBattleInstance)
        .StaticMethod("RegisterEventHandler", &RegisterEventHandler, {Value()})
        .StaticMethod("RemoveEventHandler", &RemoveEventHandler)
        .StaticMethod("ClearAllEventHandler", &ClearAllEventHandler);
}

void ILToluaManager::InvokeUseIL(Callback callback, int localBattleID) {
    // When `ilRun` is false the `true` after it has no effect, and the manager chooses the mode.
    ILManager::instance().InvokeUseIL(std::move(callback), LuaManager::ilRun, true, localBattleID);
}

Value ILToluaManager::InvokeILMethod(std::string_view methodName, int localBattleID) {
    return ILManager::instance().InvokeMethod(methodName, localBattleID);
}

Value ILToluaManager::InvokeILMethodWithParam(std::string_view methodName, const ListPtr& list, int localBattleID) {
    // A null list means no arguments. This way an id without a battle gives an absent value,
    // whereas with a list, even an empty one, it throws.
    if (!list) return InvokeILMethod(methodName, localBattleID);
    const List arguments = *list;  // A handler may change the script's list during the call.
    return ILManager::instance().InvokeMethodWithParam(methodName, localBattleID, arguments);
}

void ILToluaManager::Update(int localBattleID) {
    ILManager::instance().Update(localBattleID);
}

void ILToluaManager::Destroy(int localBattleID) {
    ILManager::instance().Destroy(localBattleID);
}

bool ILToluaManager::HasBattleInstance(int localBattleID) {
    return ILManager::instance().GetBattleRefManager(localBattleID) != nullptr;
}

EventToken ILToluaManager::RegisterEventHandler(const std::string& eventType, EventHandler handler, int localBattleID,
                                                Value parmSelf) {
    ILManager::instance().InvokeRegisterAction(eventType, &ILEventHandler, localBattleID);
    // Leaves a list that is there already alone, so a second handler for the event joins the first
    // one's token.
    Require(eventDict).TryAdd(eventType, MakeList());
    List& tokens = Require(eventDict->Get(eventType).AsList());
    EventToken token = EventManager::instance().AddHandler(eventType, std::move(handler), {}, std::move(parmSelf));
    tokens.emplace_back(token);
    return token;
}

void ILToluaManager::RemoveEventHandler(std::string_view eventType, const EventToken& eventData) {
    // Comes before the table is searched, so a token that the table does not hold is still passed
    // to the bus.
    EventManager::instance().DelHandler(eventType, eventData);
    const ListPtr tokens = Require(eventDict).Get(eventType).AsList();
    if (!tokens) return;
    if (const auto token = std::ranges::find(*tokens, Value(eventData)); token != tokens->end()) tokens->erase(token);
    // Only the table's entry goes. The battle's registration stays, so it still reports the event.
    if (tokens->empty()) eventDict->Remove(Value(eventType));
}

void ILToluaManager::ClearAllEventHandler() {
    for (const auto& [eventType, tokens] : Require(eventDict)) {
        for (const Value& token : Require(tokens.AsList()))
            EventManager::instance().DelHandler(eventType.AsText(), SharedFrom(token.As<EventData>()));
    }
    // Cleared after the loop, since removing entries during it would disturb the iteration.
    eventDict->Clear();
}

void ILToluaManager::ILEventHandler(std::string_view key, const Value& data) {
    engine::Console::Log(fmt::format("ILEventHandler key:{}", key));
    engine::Console::Log("ILEventHandler dataParam:" + (data.IsAbsent() ? " null" : ObjectToJsonString(data)));
    // The data travels in a list of one, even when it is absent, so a handler finds it in the same
    // place for each event.
    EventManager::instance().SendEvent(key, {}, MakeList({data}));
}

}  // namespace zorva
