/*
 * Follows a window backed by a Lua table from Awake to Dispose and compares the calls its script
 * notes with the expected order. A new window is created at a far-off position, hears StartWindow
 * in the next step and is opened in place two steps later; most tests cut into that gap by
 * opening, closing or destroying it. OpenNow creates the window within the call, so a test can
 * step through the gap frame by frame, while Open is used where the gap does not matter. Override
 * changes the script text and is called before Boot.
 */
#include "engine/device/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "scripting/host/LuaManager.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/windows/LuaWindows.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LuaWindowsTest : public testing::WindowTest {
protected:
    /// Opens "Shop" within the call, its bundle being open.
    Windows* OpenNow(const Value& data = {}) {
        Load(path);
        Wins().RealyOpenWin(path, eUILayer::Layer_UI, data);
        return Wins().GetWin(path);
    }
    /// Appends to the script of "Shop".
    void Override(const std::string& source) {
        // The source goes in ahead of "return script", so its functions end up on the table the
        // script returns and can replace ones defined above.
        std::string& script = scripts->sources["LuaScript/Shop.lua"];
        script = ReplaceAll(script, "return script", source + "\nreturn script");
    }
    // Tells whether a window is still out of sight: it waits at x = 100000 and moves to 0 when it
    // opens.
    static float X(Windows* window) { return window->GetTransform()->GetLocalPosition().x; }

    const std::string path = "UI/Shop.prefab";
};

TEST_F(LuaWindowsTest, TheTablesHearOfTheWholeLifeChildrenFirst) {
    WriteNotingScript("Tab");
    WriteNotingScript("Row");
    WriteWindow("Shop", "", "", R"(
        {"name": "Tab", "components": [{"type": "LuaItems", "luaPath": "LuaScript/Tab.lua"}]},
        {"name": "Row", "active": false, "components": [{"type": "LuaItems", "luaPath": "LuaScript/Row.lua"}]})");
    Boot();
    // Row is inactive and gets no Awake, yet it hears InitWins and everything after it through the
    // window. From InitWins on, the children are called before the window itself.
    Windows* shop = OpenNow("first");
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop Awake", "Tab Awake", "Tab InitWins", "Row InitWins", "Shop InitWins"));
    EXPECT_EQ(shop->getChild("Row")->GetName(), "Row");

    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop StartWindow"));
    EXPECT_EQ(X(shop), 100000);
    // The window listens on channel 7 but has not opened yet, so this message reaches no table.
    Wins().UpdateOneWins(7, 1, {});
    Step();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(X(shop), 100000);
    Step();
    EXPECT_EQ(X(shop), 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("Tab OpenWins first nil", "Row OpenWins first nil", "Shop OpenWins first nil",
                                         "Tab AddEvent", "Row AddEvent", "Shop AddEvent"));

    // Closing takes the events off before Remove. The tables are disposed of later, by
    // CheckDispose.
    Wins().RealyCloseWin(path, true, "why");
    EXPECT_THAT(TakeNotes(), ElementsAre("Tab RemoveEvent", "Row RemoveEvent", "Shop RemoveEvent", "Tab Remove why",
                                         "Row Remove why", "Shop Remove why"));
    Wins().CheckDispose(false);
    EXPECT_THAT(TakeNotes(), ElementsAre("Tab Dispose", "Row Dispose", "Shop Dispose"));
}

TEST_F(LuaWindowsTest, AStartedWindowGetsMessagesAndUpdatesWhileItIsOpen) {
    WriteWindow("Shop");
    Override("function script:Update() ticks = (ticks or 0) + 1 end");
    Boot();
    Open("Shop");
    TakeNotes();
    // Channel 7 is the window's own, so the message on 8 is not heard. Opening a window that is
    // already open calls OpenWins again but not AddEvent, which would register its events twice.
    // The counter is set to 0 last, to leave out updates from earlier frames.
    RunLua(R"(
        wins:UpdateOneWins(7, 1, "mine")
        wins:UpdateOneWins(8, 1, "another's")
        wins:HideWin("UI/Shop.prefab")
        wins:ShowWin("UI/Shop.prefab", 3)
        wins:RealyOpenWin("UI/Shop.prefab", layers.UI, "again", nil, "param")
        ticks = 0)");
    EXPECT_THAT(TakeNotes(),
                ElementsAre("Shop UpdateWins 7 1 mine", "Shop HideWin", "Shop ShowWin 3", "Shop OpenWins again param"));
    Step(3);
    Wins().RealyCloseWin(path, false);
    // These steps must add nothing, as the window is closed; the total stays at the 3 counted
    // while it was open.
    Step(3);
    EXPECT_EQ(RunLua("return ticks").ToInt32(), 3);
}

TEST_F(LuaWindowsTest, OfTwoOpensBeforeTheStartTheTableHearsTheLast) {
    WriteWindow("Shop");
    Boot();
    OpenNow("first");
    Step();
    TakeNotes();
    // The window has started but not opened, so this data replaces "first", and OpenWins is called
    // once rather than twice.
    OpenNow("second");
    Advance(0.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop OpenWins second nil", "Shop AddEvent"));
}

TEST_F(LuaWindowsTest, AWindowClosedOutOfSightReopensAtOnceAndInPlace) {
    WriteWindow("Shop");
    Boot();
    Windows* shop = OpenNow();
    Step();
    TakeNotes();
    // The window closes between its start and its opening. It has no events to take off, so Remove
    // comes alone, and it still moves to x = 0. Having started, it can then open within the call,
    // without steps in between.
    Wins().RealyCloseWin(path, false);
    Advance(0.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop Remove"));
    EXPECT_EQ(X(shop), 0);
    OpenNow("second");
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop OpenWins second nil", "Shop AddEvent"));
}

TEST_F(LuaWindowsTest, AWindowThatClosesItselfAtItsStartStaysClosed) {
    WriteWindow("Shop");
    // The close arrives while the window's own start is running. The start still returns a valid
    // channel, and the pending opening must not bring the window back.
    Override("function script:StartWindow(window) wins:RealyCloseWin(window.winName, false); return 1 end");
    Boot();
    Windows* shop = OpenNow();
    Advance(0.2);
    EXPECT_FALSE(shop->isAlive());
    EXPECT_EQ(TakeNotes().back(), "Shop Remove");
}

TEST_F(LuaWindowsTest, AWindowDestroyedOutOfSightLetsGoOfItsTable) {
    WriteWindow("Shop");
    // The global table holds the instance weakly, so after a full collection the entry is nil
    // unless something on the C++ side still refers to it.
    Override(R"(function script:Awake() instances = setmetatable({self}, {__mode = "v"}) end)");
    Boot();
    Windows* shop = OpenNow();
    Step();
    Destroy(shop->GetGameObject());
    Advance(0.2);
    EXPECT_TRUE(RunLua("collectgarbage(); return instances[1] == nil").AsBool());
    EXPECT_TRUE(Open("Shop"));
}

TEST_F(LuaWindowsTest, TheResultOfStartWindowDecidesWhetherItStarts) {
    struct Case {
        const char* function;
        int channel;
        bool starts;
    };
    // A whole number or a string that reads as one becomes the channel, and no result starts the
    // window with channel -1. A fraction or a missing function is an error, and the window does
    // not start.
    const Case cases[] = {{"function() return 7.0 end", 7, true},
                          {"function() return '12' end", 12, true},
                          {"function() end", -1, true},
                          {"function() return 7.5 end", -1, false},
                          {"nil", -1, false}};
    WriteWindow("Shop");
    Boot();
    for (const auto& [function, channel, starts] : cases) {
        SCOPED_TRACE(function);
        Windows* shop = OpenNow();
        // The function is swapped after the window is created and before the next step calls it.
        RunLua(fmt::format("Shop.StartWindow = {}", function));
        Advance(0.2);
        EXPECT_EQ(shop->winUpdateId, channel);
        // Notes left from killing the previous window may come first, so just the last one is
        // compared.
        EXPECT_EQ(TakeNotes().back() == "Shop AddEvent", starts);
        EXPECT_EQ(TakeErrors().empty(), starts);
        // The window is killed and stepped away, so that the next case creates a new one that has
        // to start again.
        Wins().KillWin(*shop);
        Step();
    }
}

TEST_F(LuaWindowsTest, ANotchPullsBothSidesIn) {
    Screen::Reset(2340, 1080);
    WriteWindow("Shop");
    Boot();
    LuaManager::windowsTopAnchorSize = 80;
    const auto* rect = RectTransform::Of(Open("Shop")->GetTransform());
    // The inset was applied while the window opened. The figure is static and would carry over
    // into other tests, so it is set back at once.
    LuaManager::windowsTopAnchorSize = 0;
    EXPECT_EQ(rect->GetOffsetMin(), Vector2(47, 0));  // 80 / 1080 * 640 = 47.4
    EXPECT_EQ(rect->GetOffsetMax(), Vector2(-47, 0));
}

TEST_F(LuaWindowsTest, ADelayedCloseCompletesOnceUnlessTheWindowIsOpenedOrDestroyed) {
    struct Closing : Windows {
        void DelayRemoveComplete(const Value& closeParam) override { completed->push_back(closeParam.AsInt32()); }
        std::vector<int>* completed = nullptr;
    };
    // The list lives in the test and not in the window, so it can still be read after the window
    // is destroyed.
    std::vector<int> completed;
    auto* window = Spawn<Closing>();
    window->completed = &completed;
    window->delayClose = 0.1f;

    // The second call takes the place of the first, and one completion with 2 follows. The close
    // with 3 is called off by OpenWins, and the one with 4 by destroying the window.
    window->DelayRemove(1);
    window->DelayRemove(2);
    Advance(0.2);
    window->DelayRemove(3);
    window->OpenWins({}, {});
    Advance(0.2);
    window->DelayRemove(4);
    Destroy(window);
    Advance(0.2);
    EXPECT_THAT(completed, ElementsAre(2));
}

}  // namespace
}  // namespace zorva::ui
