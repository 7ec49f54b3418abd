#pragma once

#include "base/Callback.h"

namespace zorva {

/// Is called with the registration's `parmSelf`, the event's name and the sender's arguments:
/// `(const Value& pSelf, std::string_view eventType, ListPtr args)`, or any leading part of these.
using EventHandler = Callback;

/// One registration on the bus, and the token that removes it.
class EventData : public Object {
public:
    static void Describe(TypeBuilder<EventData>& type);

    /// The registration stays on the bus but is skipped from now on, even by a dispatch under way.
    void Clear();

    EventHandler handler;
    Value instance;  ///< The target that it listens for.
    Value parmSelf;
};

using EventToken = std::shared_ptr<EventData>;

/// Named events between components, native bridges and scripts. Main thread only.
class EventManager : public Object {
public:
    static void Describe(TypeBuilder<EventManager>& type);

    /// The process-wide bus.
    static EventManager& instance();

    /// Drops every registration.
    void Init();

    /// Equal registrations are all kept, and each is called.
    EventToken AddHandler(std::string_view eventType, EventHandler handler, Value instance = {}, Value parmSelf = {});
    void DelHandler(std::string_view eventType, const EventToken& delData);
    /// `parmSelf` is not compared.
    bool IsRegister(std::string_view eventType, const EventHandler& handler, const Value& instance = {},
                    const Value& parmSelf = {}) const;

    /// Calls the name's registrations, oldest first: all of them, or with a target (`instance`) those made for it.
    /// What handlers add or remove counts from the next event on. A handler's error ends the dispatch and is passed on.
    void SendEvent(std::string_view eventType, const Value& instance = {}, const ListPtr& args = nullptr);

    /// What the scripts may have misspelt, as lines "note: the event "NAME" was sent and never listened to", and
    /// "... listened to and never sent": of the names that scripts sent, those that nobody listened to, and of those
    /// that they listened to, those that nobody sent, since the process began. In the order that each was first used.
    /// The names of GameEventType are left out: native code sends or hears them in cases that a run may not reach.
    std::vector<std::string> UnmatchedScriptEvents() const;
    /// Whether the uses of names are kept for UnmatchedScriptEvents; off, it finds none.
    bool isKeepingUses = false;

private:
    struct Registrations {
        Value eventType;  ///< Kept as a value, so that a dispatch need not make one.
        std::vector<EventToken> tokens;
    };

    /// The name's list, ready to be changed: a dispatch that is walking it keeps the old one as its snapshot.
    std::vector<EventToken>& ListToChange(std::string_view eventType);

    /// How a name was used, by anyone and by scripts.
    struct Use {
        bool isSent = false;
        bool isListened = false;
        bool isSentByScript = false;
        bool isListenedByScript = false;
    };

    OrderedMap<std::string, std::shared_ptr<Registrations>> _dataMap;
    OrderedMap<std::string, Use> uses;  ///< Kept by Init, as a restart may come between a send and its listener.
};

}  // namespace zorva
