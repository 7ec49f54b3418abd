/*
 * Exercises an event bus: registering handlers, sending with and without a target, and changing
 * the registrations while an event is being sent. The fixture's handler appends its context to a
 * string, so one comparison shows which handlers ran and in what order. Later tests cover the
 * record of script events that found no counterpart, allocation-free sending, and calls made by
 * name through the type registry.
 */
#include <gtest/gtest.h>

#include "base/Type.h"
#include "core/CoreTypes.h"
#include "core/events/EventManager.h"
#include "tests/support/AllocationCounter.h"

namespace zorva {
namespace {

struct EventBus : ::testing::Test {
    void Note(std::string_view name) { calls += name; }
    EventToken Add(const char* name, const Value& target = {}) {
        return bus.AddHandler("E", {this, &EventBus::Note}, target, name);
    }
    std::string Send(const Value& target = {}) {
        // Clears first, so the result holds the calls of this one send.
        calls.clear();
        bus.SendEvent("E", target);
        return calls;
    }

    EventManager bus;
    std::string calls;
};

TEST_F(EventBus, ATargetedEventReachesOnlyItsOwnRegistrations) {
    const Object first, second;
    Add("a", &first);
    Add("b");
    Add("c", &second);
    Add("a", &first);
    // Without a target everyone is reached, in order of registration, and the doubled "a" runs
    // twice. With a target the untargeted "b" is skipped.
    EXPECT_EQ(Send(), "abca");
    EXPECT_EQ(Send(&first), "aa");
    // The context plays no part in the match, but the target does. The cast gives the pointer the
    // fixture's type, as in Add, because the test body runs in a derived class.
    EXPECT_TRUE(bus.IsRegister("E", {static_cast<EventBus*>(this), &EventBus::Note}, &second, "another context"));
    EXPECT_FALSE(bus.IsRegister("E", {static_cast<EventBus*>(this), &EventBus::Note}, &bus));
}

TEST_F(EventBus, ADispatchWalksASnapshot) {
    // Declared before the handler, which captures them by reference and uses them only once they
    // have been assigned.
    EventToken changer, removed, cleared;
    const auto change = [&](std::string_view context) {
        changer->Clear();
        Add("+");
        bus.DelHandler("E", removed);
        cleared->Clear();
        bus.SendEvent("NESTED");
        Note(context);
    };
    changer = bus.AddHandler("E", change, {}, "(a context that outlives its token's clearing)");
    removed = Add("r");
    cleared = Add("c");
    bus.AddHandler("NESTED", [&] { Note("n"); });
    // "r" still runs although DelHandler removed it during this send, while "c", whose token was
    // cleared, does not. The added "+" waits for the next send. The nested event finishes before
    // the context is noted, hence the leading "n".
    EXPECT_EQ(Send(), "n(a context that outlives its token's clearing)r");
    EXPECT_EQ(Send(), "+");
}

TEST_F(EventBus, InitAndErrorsDuringADispatch) {
    bus.AddHandler("E", [&] { bus.Init(); });
    const EventToken old = Add("a");
    // Init drops the registrations, but the send in progress still reaches "a". Deleting the old
    // token afterwards does no harm.
    EXPECT_EQ(Send(), "a");
    bus.DelHandler("E", old);
    EXPECT_EQ(Send(), "");

    bus.AddHandler("E", [] { throw StateError("broken"); });
    Add("never");
    // The exception reaches the sender and ends the dispatch, so the handler after it does not
    // run.
    EXPECT_THROW(Send(), StateError);
    EXPECT_EQ(calls, "");
}

// Scripts reach the bus through its bound members, as these calls by name do; what native code sends or listens to
// answers them, across a restart's Init too.
TEST_F(EventBus, TheScriptsEventsThatNobodyAnswersAreNoted) {
    RegisterCoreTypes();
    // Set before the first script call, so that all the uses below are recorded.
    bus.isKeepingUses = true;
    const auto script = [&](std::string_view member, std::string_view name) {
        const List handler = {Value(std::string(name)), Value(Callback([] {}))};
        // AddHandler gets the name and a callback, SendEvent the name alone.
        Type::Of(bus).Invoke(&bus, member, member == "AddHandler" ? handler : List{Value(std::string(name))});
    };
    script("SendEvent", "HONEY_CHANGED");
    script("AddHandler", "HONEY_CHANGE");
    script("AddHandler", "CONNECTED");
    script("SendEvent", "START_GAME_LUA_MAIN");
    script("AddHandler", "LOGIN_COMPLETE");
    script("AddHandler", "GAME_UPDATE_ERROR");
    // The record outlives Init: events named before it are still answered by the calls after it.
    bus.Init();
    bus.AddHandler("START_GAME_LUA_MAIN", [] {});
    bus.SendEvent("CONNECTED");
    script("SendEvent", "LOGIN_COMPLETE");
    bus.SendEvent("NATIVE_ONLY");
    // "NATIVE_ONLY" is missing because no script used it. "GAME_UPDATE_ERROR" is also left out,
    // although it was listened to and not sent here.
    EXPECT_EQ(bus.UnmatchedScriptEvents(),
              (std::vector<std::string>{R"(note: the event "HONEY_CHANGED" was sent and never listened to)",
                                        R"(note: the event "HONEY_CHANGE" was listened to and never sent)"}));
}

TEST_F(EventBus, SendingPassesTheArgumentsOnWithoutAllocating) {
    constexpr std::string_view name = "A_NAME_TOO_LONG_FOR_A_SMALL_STRING";
    ListPtr received;
    bus.AddHandler(name, [&](const Value&, std::string_view eventType, ListPtr args) {
        if (eventType == name) received = args;
    });
    // Created before the counter starts, so its own allocation is not counted.
    const ListPtr empty = MakeList();
    const testing::AllocationCounter allocations;
    bus.SendEvent(name, {}, empty);
    EXPECT_EQ(allocations.Count(), 0);
    // The handler gets the very same list, not a copy; a send without arguments passes null.
    EXPECT_EQ(received, empty);
    bus.SendEvent(name);
    EXPECT_EQ(received, nullptr);
}

TEST_F(EventBus, ScriptsReachItThroughTheRegistry) {
    RegisterCoreTypes();
    const Type& type = *Type::Find("GameFrameWork.EventManager");
    // The token travels as a plain Value and must still identify the handler when passed back to
    // DelHandler.
    const Value token = type.Invoke(&bus, "AddHandler", {"E", Callback([&] { Note("s"); })});
    EXPECT_EQ(Send(), "s");
    type.Invoke(&bus, "DelHandler", {"E", token});
    EXPECT_EQ(Send(), "");
    EXPECT_THROW(type.Invoke(&bus, "SendEvent", {nullptr}), ArgumentError);
}

}  // namespace
}  // namespace zorva
