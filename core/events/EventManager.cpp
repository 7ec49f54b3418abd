#include "core/events/EventManager.h"

#include <algorithm>
#include <set>

#include "base/TypeBuilder.h"
#include "core/events/GameEventType.h"

namespace zorva {
namespace {

/// An event name from a script, which may be nil.
using GivenName = std::optional<std::string_view>;

/// Whether native code shares the name with the scripts, and so may send it, or listen to it, in a case that a run
/// did not come to.
bool IsSharedWithNativeCode(std::string_view eventType) {
    static const std::set<std::string, std::less<>> shared = [] {
        std::set<std::string, std::less<>> names;
        if (const Type* type = typeSlot<GameEventType>) {
            for (const PropertyInfo* property : type->Properties()) {
                if (property->isStatic) names.insert(property->Get({}).ToString());
            }
        }
        return names;
    }();
    return shared.contains(eventType);
}

std::string_view Checked(GivenName eventType) {
    if (!eventType) throw ArgumentError("An event needs a name");
    return *eventType;
}

}  // namespace

void EventData::Describe(TypeBuilder<EventData>& type) {
    type.Constructor<>()
        .Field("handler", &EventData::handler)
        .Field("instance", &EventData::instance)
        .Field("parmSelf", &EventData::parmSelf)
        .Method("Clear", &EventData::Clear);
}

void EventData::Clear() {
    handler = nullptr;
    instance = nullptr;
    parmSelf = nullptr;
}

void EventManager::Describe(TypeBuilder<EventManager>& type) {
    // Only scripts call these.
    const auto add = [](EventManager& bus, GivenName name, EventHandler handler, Value target, Value self) {
        if (bus.isKeepingUses) bus.uses[Checked(name)].isListenedByScript = true;
        return bus.AddHandler(Checked(name), std::move(handler), std::move(target), std::move(self));
    };
    const auto remove = [](EventManager& bus, GivenName name, EventToken token) {
        bus.DelHandler(Checked(name), token);
    };
    const auto has = [](EventManager& bus, GivenName name, EventHandler handler, Value target, Value self) {
        return bus.IsRegister(Checked(name), handler, target, self);
    };
    const auto send = [](EventManager& bus, GivenName name, Value target, ListPtr args) {
        if (bus.isKeepingUses) bus.uses[Checked(name)].isSentByScript = true;
        bus.SendEvent(Checked(name), target, args);
    };
    type.Constructor<>()
        .StaticProperty("instance", &instance)
        .Method("Init", &EventManager::Init)
        .Method("AddHandler", add, {nullptr, nullptr})
        .Named("name", "handler", "target", "parmSelf")
        .Method("DelHandler", remove)
        .Named("name", "token")
        .Method("IsRegister", has, {nullptr, nullptr})
        .Named("name", "handler", "target", "parmSelf")
        .Method("SendEvent", send, {nullptr, nullptr})
        .Named("name", "target", "args");
}

EventManager& EventManager::instance() {
    static auto* bus = new EventManager;  // Never destroyed: its handlers may belong to things that are gone at exit.
    return *bus;
}

void EventManager::Init() {
    const auto dropped = std::exchange(_dataMap, {});  // What dies with a handler may use the bus.
}

EventToken EventManager::AddHandler(std::string_view eventType, EventHandler handler, Value instance, Value parmSelf) {
    auto token = std::make_shared<EventData>();
    token->handler = std::move(handler);
    token->instance = std::move(instance);
    token->parmSelf = std::move(parmSelf);
    if (isKeepingUses) uses[eventType].isListened = true;
    ListToChange(eventType).push_back(token);
    return token;
}

void EventManager::DelHandler(std::string_view eventType, const EventToken& delData) {
    if (_dataMap.Contains(eventType)) std::erase(ListToChange(eventType), delData);
}

bool EventManager::IsRegister(std::string_view eventType, const EventHandler& handler, const Value& instance,
                              const Value& /*parmSelf*/) const {
    const auto* registrations = _dataMap.Find(eventType);
    return registrations && std::ranges::any_of((*registrations)->tokens, [&](const EventToken& token) {
               return token->instance == instance && token->handler == handler;
           });
}

void EventManager::SendEvent(std::string_view eventType, const Value& instance, const ListPtr& args) {
    if (isKeepingUses) uses[eventType].isSent = true;
    const auto* registrations = _dataMap.Find(eventType);
    if (!registrations) return;

    // All copies: a handler may clear its own token, or whatever holds the sender's arguments.
    const std::shared_ptr<const Registrations> snapshot = *registrations;
    const Value target = instance;
    const Value arguments = args;
    for (const EventToken& token : snapshot->tokens) {
        if (!token->handler || (!target.IsAbsent() && token->instance != target)) continue;
        token->handler(Value(token->parmSelf), snapshot->eventType, arguments);
    }
}

std::vector<std::string> EventManager::UnmatchedScriptEvents() const {
    std::vector<std::string> notes;
    for (const auto& [name, use] : uses) {
        if (IsSharedWithNativeCode(name)) continue;
        if (use.isSentByScript && !use.isListened)
            notes.push_back(fmt::format("note: the event \"{}\" was sent and never listened to", name));
        if (use.isListenedByScript && !use.isSent)
            notes.push_back(fmt::format("note: the event \"{}\" was listened to and never sent", name));
    }
    return notes;
}

std::vector<EventToken>& EventManager::ListToChange(std::string_view eventType) {
    std::shared_ptr<Registrations>& registrations = _dataMap[eventType];
    if (!registrations) {
        registrations = std::make_shared<Registrations>(Registrations{eventType});
    } else if (registrations.use_count() > 1) {
        registrations = std::make_shared<Registrations>(*registrations);
    }
    return registrations->tokens;
}

}  // namespace zorva
