/*
 * Checks lists of event entries that are edited and run from both Lua and C++. The fixture shares
 * one list with the scripts, and running it returns the notes of its entries joined in call order,
 * so one string shows both who ran and when. Entries wrap either a function or a target with a
 * method name; Bell is the target for the latter. Errors from entries are collected apart from the
 * notes, because a run must outlast them.
 */
#include "base/TypeBuilder.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "ui/widgets/controls/EventDelegate.h"

namespace zorva::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Ring records its converted arguments, so a test can see exactly what arrived. Count returns a
// value, which makes it unfit as an entry.
struct Bell : engine::Behaviour {
    static void Describe(TypeBuilder<Bell>& type) {
        type.Base<Behaviour>()
            .Method("Ring",
                    [](Bell& self, int times, std::string by) { self.rung += fmt::format("{} {};", times, by); })
            .Method("Count", [](Bell&) { return 1; });
    }

    std::string rung;
};

class EventDelegateTest : public testing::WidgetTest {
protected:
    EventDelegateTest() { Register<Bell>("Bell"); }

    void SetUp() override {
        WidgetTest::SetUp();
        // Script and test work on the same list, so additions from either side show up in one run.
        SetGlobal("list", ToValue(list));
        RunLua("function noting(word) return function() note(word) end end");
    }

    std::string RunList() {
        EventDelegate::Execute(list);
        return Join(TakeNotes(), " ");
    }

    EventDelegateList list = EventDelegate::NewList();
};

// Entries may remove themselves, or insert others ahead of themselves, during a run: the entry
// after leave is not skipped, and the new entry still gets its turn at once. The flag limits
// insert to one insertion. The null entry is passed over.
TEST_F(EventDelegateTest, ARunSurvivesErrorsAndChangesOfItsList) {
    RunLua(R"(
        local function leave() note("leave") EventDelegate.Remove(list, leave) end
        local function insert()
            note("insert")
            if not inserted then list:Insert(0, EventDelegate(noting("new"))) end
            inserted = true
        end
        EventDelegate.Add(list, leave)
        EventDelegate.Add(list, insert)
        EventDelegate.Add(list, insert, true)
        EventDelegate.Add(list, noting("once"), true)
        list:Add(nil)
    )");
    // The thrown error is logged and the run goes on to the last entry.
    EventDelegate::Add(
        list, [] { throw Error("broken"); }, true);
    RunLua("EventDelegate.Add(list, noting('last'))");
    EXPECT_EQ(RunList(), "leave insert new insert once last");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    // The one-shot entries and leave are gone, while the inserted entry now runs first.
    EXPECT_EQ(RunList(), "new insert last");

    // Set discards the other entries, and the extra value becomes the argument of note.
    RunLua("EventDelegate.Set(list, note, 'only')");
    EXPECT_EQ(RunList(), "only");
}

// Entries around different functions still compare equal, so equality alone would remove a.
// Removing b must look for the same function first.
TEST_F(EventDelegateTest, RemovingAnEntryPrefersItsOwnFunction) {
    RunLua(R"(
        local a = EventDelegate.Add(list, noting("a"))
        local b = EventDelegate.Add(list, noting("b"))
        EventDelegate.Add(list, noting("c"))
        assert(a:Equals(b) and EventDelegate.Remove(list, b))
    )");
    EXPECT_EQ(RunList(), "a c");
    // The stranger's function is not in the list, so removal falls back to the first entry that
    // compares equal, which is a.
    RunLua("EventDelegate.Remove(list, EventDelegate(noting('stranger')))");
    EXPECT_EQ(RunList(), "c");
}

TEST_F(EventDelegateTest, ANamedEntryOfATemplateReadsItsArgumentsAtTheCall) {
    engine::GameObject* root = ShowJson(R"({"components": [{"type": "Bell"},
        {"type": "Zorva.UI.UGUITweenScale", "enabled": false, "onFinished": [
            {"target": "@#Bell", "methodName": "Ring", "parameters": [{"mValue": 3}, {"obj": "@", "field": "name"}]}]}]})");
    // Renaming after loading shows that the name field is read when the entry runs, not when it is
    // loaded.
    root->SetName("Copy");
    RunLua(R"(
        local entries = root:GetComponent("UGUITweenScale").onFinished
        EventDelegate.Add(entries, EventDelegate(root:GetComponent("Bell"), "Ring"))
        EventDelegate.Execute(entries)
        entries[0].parameters[0].value = "three"
        note(entries[0]:Execute(), entries[0])
    )");
    EXPECT_EQ(root->GetComponent<Bell>()->rung, "3 Copy;");
    EXPECT_THAT(TakeNotes(), ElementsAre("true Bell/Ring"));
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::AllOf(HasSubstr("Error calling Bell.Ring: "),
                                                           HasSubstr("\n  Received: text, Engine.GameObject\n"))));
}

TEST_F(EventDelegateTest, AMethodThatCannotBeCalledIsReportedOnce) {
    for (const char* name : {"Missing", "Count"}) {
        EventDelegate entry(Spawn<Bell>(), name);
        // Both calls run, since the first returns false, but only the first one logs the error.
        EXPECT_FALSE(entry.Execute() || entry.Execute());
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Could not find method 'Missing' on Bell", "Bell.Count must have a 'void' return type."));
}

// Adding the same function again returns the existing entry with its first argument, so "second"
// never gets in. The collection shows that the list keeps the function and its argument alive.
TEST_F(EventDelegateTest, AListKeepsTheFirstScriptFunctionUntilItIsRemoved) {
    RunLua(R"(
        Delegates = GameFrameWork.LuaEventDelegate
        EventDelegate.Add(list, noting("other"))
        Delegates.Add(list, note, "first")
        assert(Delegates():AddEvent(list, note, "second").luaTableObject == "first")
        collectgarbage()
    )");
    EXPECT_EQ(RunList(), "other first");
    // Remove is given print, yet "first" is what leaves the list, and "third" can then be added.
    RunLua("Delegates.Remove(list, print) list:Add(Delegates(note, 'own').evt) Delegates(list, note, 'third')");
    EXPECT_EQ(RunList(), "other own third");

    // A nil list yields no entry and a logged message instead of an error.
    EXPECT_TRUE(RunLua("return Delegates.Add(nil, note, 1)").IsAbsent());
    EXPECT_TRUE(WasLogged("Attempting to add a callback to a list that's null"));
}

}  // namespace
}  // namespace zorva::ui
