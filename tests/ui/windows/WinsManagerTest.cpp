/*
 * Covers the window manager: queued and immediate opens, closes, sorting orders, disposal and the
 * queries scripts make. OpenWin, OpenWinUGUI and CloseWin put requests in a queue that is worked
 * off as frames are stepped, while RealyOpenWin acts at once, and several tests mix the two to hit
 * a window in the middle of its load. The outcome is read from two records, the events the manager
 * sends and the notes of the window scripts. Taking either one empties it, so each check sees what
 * happened since the last.
 */
#include "engine/ui/canvas/Canvas.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/support/AllocationCounter.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/windows/LuaWindows.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::LooksLike;
using ::testing::Not;

class WinsManagerTest : public testing::WindowTest {
protected:
    static int OrderOf(Windows* window) { return window->GetComponent<Canvas>()->GetSortingOrder(); }

    /// Steps until the event comes, and gives the seconds that took.
    double SecondsUntil(const std::string& event) {
        const double start = Time::GetUnscaledTimeAsDouble();
        // Events that come before the awaited one, or with it in the same frame, are used up here
        // and cannot be checked afterwards.
        EXPECT_TRUE(StepUntil([&] { return std::ranges::count(TakeEvents(), event) > 0; })) << event;
        return Time::GetUnscaledTimeAsDouble() - start;
    }
};

TEST_F(WinsManagerTest, AnOpenIsAnnouncedAStepAheadAndAClosedWindowIsReopened) {
    WriteWindow("Shop");
    Boot();
    RunLua(R"(wins:OpenWin("UI/Shop.prefab", layers.UI, nil, function(window) opened = window end))");
    // A queued open counts as showing from the call on, before anything is loaded.
    EXPECT_TRUE(Wins().isWindowShowing("UI/Shop.prefab"));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("WINDOW_LIFE_READY_OPEN UI/Shop.prefab False"));
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("WINDOW_LOAD UI/Shop.prefab"));
    Advance(0.5);
    EXPECT_THAT(TakeEvents(), ElementsAre("WINDOW_LOAD_COMPLEGE UI/Shop.prefab", "WINDOW_OPEN UI/Shop.prefab"));
    Windows* shop = RunLua("return opened").As<Windows>();
    ASSERT_TRUE(shop && shop->isAlive());

    Close("Shop");
    EXPECT_THAT(TakeEvents(), ElementsAre("WINDOW_LIEF_READY_CLOSE UI/Shop.prefab", "WINDOW_CLOSE UI/Shop.prefab"));
    EXPECT_FALSE(Wins().isWindowShowing("UI/Shop.prefab"));

    // The window is reused, not created again, so there are no load events. It stays under the
    // parent of its first layer, and just its canvas is sorted into the new one.
    EXPECT_EQ(Open("Shop", eUILayer::Layer_POPUP), shop);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("READY_OPEN"), "WINDOW_OPEN UI/Shop.prefab"));
    EXPECT_EQ(shop->GetTransform()->GetParent()->GetName(), "Layer_UI");
    EXPECT_EQ(shop->GetComponent<Canvas>()->GetSortingLayerName(), "Layer_POPUP");

    // Opening a window that is already open is announced, but no second WINDOW_OPEN follows.
    Open("Shop");
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("READY_OPEN")));
    EXPECT_THAT(ErrorOf("wins:OpenWin(nil, layers.UI)"), HasSubstr("传入的prefa字符串为空，请检查"));
}

TEST_F(WinsManagerTest, QueuedOpensKeepTheirDistanceAndDrawInOrder) {
    const testing::OffscreenScreen screen(200, 100);
    const auto panel = [](int left, std::string_view color) {
        // Doubled braces are literal ones for fmt. The number becomes a decimal of the left
        // anchor, so on 200 pixels the panels start at 0, 60 and 120 and all reach the right edge.
        // Each pixel checked below therefore shows the topmost panel there.
        return fmt::format(R"({{"components": [{{"type": "Engine.RectTransform", "anchorMin": [0.{}, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}}, {{"type": "Engine.Image", "color": "{}"}}]}})",
                           left, color);
    };
    WriteWindow("Red", "", "", panel(0, "#FF0000"));
    WriteWindow("Green", "", "", panel(3, "#00FF00"));
    WriteWindow("Blue", "", "", panel(6, "#0000FF"));
    Boot();
    // The bundles are loaded beforehand, so that loading time does not enter the measured pauses.
    for (const char* name : {"Red", "Green", "Blue"}) Load(PathOf(name));

    for (const char* name : {"Red", "Green", "Blue"}) Wins().OpenWinUGUI(PathOf(name));
    SecondsUntil("WINDOW_OPEN UI/Red.prefab");
    for (const char* name : {"Green", "Blue"}) {
        const double pause = SecondsUntil(fmt::format("WINDOW_LIFE_READY_OPEN {} False", PathOf(name)));
        // The queue is looked at once a frame, so the pause may run over 0.25 seconds by less than
        // one frame.
        EXPECT_THAT(pause, ::testing::AllOf(::testing::Ge(0.25), ::testing::Lt(0.25 + FrameSeconds)));
        // An announced open is carried out in the next step, and the following pause counts from
        // there.
        Step();
    }
    Advance(0.3);
    EXPECT_THAT(screen.Pixel(30, 50), LooksLike(Color::Red));
    EXPECT_THAT(screen.Pixel(90, 50), LooksLike(Color::Green));
    EXPECT_THAT(screen.Pixel(150, 50), LooksLike(Color::Blue));

    // Green is raised above Blue, and its panel from 60 to 200 now covers x = 150.
    Open("Green");
    EXPECT_THAT(screen.Pixel(150, 50), LooksLike(Color::Green));
}

TEST_F(WinsManagerTest, APopupHoldsNothingUpButADelayedCloseDoes) {
    WriteWindow("Tip", R"(, "delayClose": 0.5)");
    Boot();
    Load("UI/Tip.prefab");
    Wins().OpenWin("UI/Tip.prefab", eUILayer::Layer_POPUP);
    // The close is queued right behind the open. That it is announced within three steps shows
    // that the popup did not make the queue wait 0.25 seconds.
    Wins().CloseWin("UI/Tip.prefab", false);
    Step(3);
    EXPECT_EQ(TakeEvents().back(), "WINDOW_LIEF_READY_CLOSE UI/Tip.prefab");
    EXPECT_THAT(TakeNotes(), Contains("Tip DelayRemove"));
    // While the delayed close runs, Layer_Pool reports an open window.
    EXPECT_TRUE(Wins().HasWinOpenInLayer(eUILayer::Layer_Pool));
    // The tolerance is a frame for the stepping and a little more for rounding.
    EXPECT_NEAR(SecondsUntil("WINDOW_CLOSE UI/Tip.prefab"), 0.5, FrameSeconds * 1.1);
}

TEST_F(WinsManagerTest, ALayerThatRunsOutOfOrdersIsRenumberedAsItIsStacked) {
    for (const char* name : {"A", "B", "C"}) WriteWindow(name);
    Boot();
    Windows* a = Open("A");
    Windows* b = Open("B");
    EXPECT_EQ(OrderOf(a), -32758);
    // Orders start at -32768 + 10, and each open takes 10 more. A and B took two and the loop
    // takes 6551, so A ends at -32768 + 6553 * 10 = 32762. Another 10 would pass 32767, the top of
    // a 16-bit order.
    for (int opens = 2; opens < 6553; ++opens) Wins().RealyOpenWin("UI/A.prefab", eUILayer::Layer_UI);
    EXPECT_EQ(OrderOf(a), 32762);

    Windows* c = Open("C");
    // Renumbering starts again from the bottom and keeps the stacking: B, which was not raised,
    // then A, then the new C.
    EXPECT_THAT((std::array{OrderOf(b), OrderOf(a), OrderOf(c)}), ElementsAre(-32758, -32748, -32738));
}

TEST_F(WinsManagerTest, ACloseDuringTheLoadLeavesNoWindowAndALaterOpenHasItsOwnData) {
    WriteWindow("Shop");
    Boot();
    // Loading has to span frames here, or the window would be complete before the close is
    // reached.
    AssetManager::SetSyncLoadAB(false);
    // The close is queued and the open acts at once, so the close is handled in a later step,
    // while the load is running. The load is stopped, no window is made, and the first callback is
    // not called.
    RunLua(R"(
        wins:CloseWin("UI/Shop.prefab", false)
        wins:RealyOpenWin("UI/Shop.prefab", layers.UI, "first", function() note("first called back") end))");
    Advance(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("WINDOW_LOAD UI/Shop.prefab", "WINDOW_LOAD_STOP UI/Shop.prefab"));
    EXPECT_FALSE(Wins().isWindowShowing("UI/Shop.prefab"));

    RunLua(R"(wins:OpenWin("UI/Shop.prefab", layers.UI, "second"))");
    Advance(1);
    // Nothing of the first open may be left: its data is gone, and the window starts from Awake
    // with "second".
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop Awake", "Shop InitWins", "Shop StartWindow", "Shop OpenWins second nil",
                                         "Shop AddEvent"));
}

TEST_F(WinsManagerTest, ASecondOpenDuringTheLoadIsDropped) {
    WriteWindow("Shop");
    Boot();
    RunLua(R"(
        wins:RealyOpenWin("UI/Shop.prefab", layers.UI, "first")
        wins:RealyOpenWin("UI/Shop.prefab", layers.UI, "second", function() note("second called back") end))");
    Advance(0.5);
    EXPECT_THAT(TakeNotes(), ::testing::AllOf(Contains("Shop OpenWins first nil"), Not(Contains(HasSubstr("second")))));
}

TEST_F(WinsManagerTest, ARestartDisposesEverythingAndAPathThatWasLoadingOpensAfterIt) {
    WriteWindow("Menu", R"(, "keepTime": -1)");
    WriteWindow("Shop");
    Boot();
    const Handle<Windows> menu = Open("Menu");
    // The hook asks for the window again while it is being closed by the restart. That request
    // must not survive, so no notes may follow Dispose.
    RunLua(R"(function Menu:Remove() wins:OpenWinUGUI("UI/Menu.prefab") end)");
    Wins().RealyOpenWin("UI/Shop.prefab", eUILayer::Layer_UI);
    TakeNotes();

    Restart();
    Advance(0.5);
    // Remove is missing because the hook replaced the noting one. A keepTime of -1 does not save a
    // window from a restart.
    EXPECT_THAT(TakeNotes(), ElementsAre("Menu RemoveEvent", "Menu Dispose"));
    EXPECT_FALSE(menu);
    EXPECT_FALSE(Wins().isWindowShowing("UI/Shop.prefab"));
    // The interrupted load does not block the path. The order is one step of 10 above the -32758
    // that Menu was given, so numbering did not begin anew.
    EXPECT_EQ(OrderOf(Open("Shop")), -32748);
}

TEST_F(WinsManagerTest, DisposalGoesByKeepTimeOnTheServerClock) {
    // The four windows differ in what spares them: Brief has to be closed for 1000 milliseconds,
    // Lasting with -1 is kept although closed for disposal, Killed has no keepTime set, and Shown
    // has 0 but is still open.
    WriteWindow("Brief", R"(, "keepTime": 1000)");
    WriteWindow("Lasting", R"(, "keepTime": -1)");
    WriteWindow("Killed");
    WriteWindow("Shown", R"(, "keepTime": 0)");
    Boot();
    const Handle<Windows> brief = Open("Brief");
    for (const char* name : {"Lasting", "Killed", "Shown"}) Open(name);
    Close("Brief");
    Close("Lasting", true);
    Close("Killed", true);
    TakeNotes();

    Wins().CheckDispose(false);
    EXPECT_THAT(TakeNotes(), ElementsAre("Killed Dispose"));
    // Time alone disposes of nothing; Brief goes in the check that follows.
    Advance(1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Wins().CheckDispose(true);
    EXPECT_THAT(TakeNotes(), ElementsAre("Brief Dispose"));
    Step();
    EXPECT_FALSE(brief);
    EXPECT_TRUE(Open("Brief")) << "Its bundle was released, and is loaded again";
}

TEST_F(WinsManagerTest, HooksMayKillAndReviveWindowsDuringAWalk) {
    for (const char* name : {"A", "B", "C"}) WriteWindow(name);
    Boot();
    for (const char* name : {"A", "B", "C"}) Open(name);
    // Each hook changes the set of windows while the manager is walking through it. Both replace
    // noting functions, so A itself leaves no notes for these calls.
    RunLua(R"(
        function A:GUpdateWins() wins:KillWin(wins:GetWin("UI/B.prefab")) end
        function A:Dispose() wins:ShowWin("UI/C.prefab") end)");
    TakeNotes();
    Wins().updateAllWin("gold", 5);
    // B is killed before its turn and must not get the update, while C after it still must.
    EXPECT_THAT(TakeNotes(), ElementsAre("B Dispose", "C GUpdateWins gold 5"));

    Close("A", true);
    Close("C", true);
    TakeNotes();
    // C was closed for disposal as well, but A's Dispose shows it before its turn. The walk must
    // see that it is open again and leave it alone.
    Wins().CheckDispose(false);
    EXPECT_THAT(TakeNotes(), ElementsAre("C AddEvent", "C ShowWin"));
}

TEST_F(WinsManagerTest, ATemplateWithoutAWindowLeavesNothingOnScreen) {
    WriteAsset("UI/Plain.prefab", R"({"components": [{"type": "Engine.Image"}]})");
    Boot();
    Wins().OpenWinUGUI("UI/Plain.prefab");
    // The template is instantiated only to find no window on it. The instance must be removed and
    // the path must not stay marked as showing.
    Advance(0.5);
    EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("WINDOW_OPEN"))));
    EXPECT_EQ(UIManager::Instance().GetLayerGOUGUI(eUILayer::Layer_UI)->GetChildCount(), 0);
    EXPECT_FALSE(Wins().isWindowShowing("UI/Plain.prefab"));
}

TEST_F(WinsManagerTest, ScriptsQueryAndCloseByLayer) {
    WriteWindow("Low");
    WriteWindow("High", R"(, "winDepth": 2)");
    Boot();
    Open("Low");
    Open("High");
    // The list given to HasWinOpenInLayer and CloseWinType names windows to leave out. Hiding High
    // makes Low the top window and drops High from GetWindowsByLayer, yet CheckHasViewShow still
    // counts it until it is closed. That query is true if one of the paths fits, so the unknown
    // "none" does no harm. A closed window keeps its instance.
    RunLua(R"(
        local low, high = "UI/Low.prefab", "UI/High.prefab"
        assert(wins:WinIsTopInLayer(high) and not wins:WinIsTopInLayer(low))
        assert(wins:HasWinOpenInLayer(layers.UI, {low}) and not wins:HasWinOpenInLayer(layers.UI, {low, high}))
        wins:HideWin(high)
        assert(wins:WinIsTopInLayer(low) and wins:CheckHasViewShow{"none", high})
        assert(wins:GetWindowsByLayer(layers.UI, nil, true).Count == 1)
        assert(wins:CloseWinType(layers.UI, {low}).Count == 1)
        assert(wins:CheckHasViewShow{low} and not wins:CheckHasViewShow{high} and wins:HasInstance(high)))");
}

TEST_F(WinsManagerTest, BackgroundRulesGoByLayerWithExceptions) {
    Boot();
    RunLua(R"(wins:InitWindowBgSetting{Layer_UI = {default = true, except = {"a"}},
                                       Layer_POPUP = {default = false, except = {"b"}}})");
    // An exception turns the default of its layer round: "a" is false where the default is true,
    // "b" true where it is false. An empty path gives false in spite of a true default, and so
    // does a layer without a rule.
    const std::tuple<const char*, eUILayer, bool> cases[] = {
        {"a", eUILayer::Layer_UI, false},    {"b", eUILayer::Layer_UI, true},    {"", eUILayer::Layer_UI, false},
        {"a", eUILayer::Layer_POPUP, false}, {"b", eUILayer::Layer_POPUP, true}, {"b", eUILayer::Layer_TIPS, false}};
    for (const auto& [path, layer, flag] : cases) EXPECT_EQ(Wins().CheckNeedWindowBg(path, layer), flag) << path;

    // An unknown layer name or a rule without a default is an error. The earlier rules are not
    // kept after it: "b" in Layer_POPUP was true above and is false now.
    EXPECT_NE(ErrorOf("wins:InitWindowBgSetting{Layer_UI = {default = true}, other = {default = true}}"), "");
    EXPECT_NE(ErrorOf("wins:InitWindowBgSetting{Layer_UI = {}}"), "");
    EXPECT_FALSE(Wins().CheckNeedWindowBg("b", eUILayer::Layer_POPUP));
}

TEST_F(WinsManagerTest, AFrameWithAnIdleWindowAllocatesNothing) {
    WriteWindow("Lobby", "", "", R"({"components": [{"type": "Engine.Image"}]})");
    Boot();
    Open("Lobby");
    // Counting starts after the window has opened, so the allocations of loading and starting it
    // are left out and just the ten idle frames are measured.
    const testing::AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace zorva::ui
