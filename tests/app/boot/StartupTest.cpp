/*
 * Follows the client from launch to running scripts: the order and pace of the Main functions, the
 * start window with its bar, tips and intro video, the back key, the language and the return from
 * a pause. Most cases boot a client, send events or call managers from Lua, step frames and
 * compare the notes the scripts made. TakeNotes empties the list, so each check sees only what
 * came after the one before. Frames run at thirty a second, which is where the step counts and
 * times come from. The last test drives the progress arithmetic alone, without a client.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "app/boot/GameStartProgress.h"
#include "app/boot/diagnostics/TestScenes.h"
#include "core/store/LocalData.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "net/socket/SocketConnection.h"
#include "scripting/host/LuaManager.h"
#include "tests/app/boot/support/ClientTest.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/net/support/ResponseBytes.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/graphics/TextEx.h"

namespace zorva::testing {
namespace {

using namespace engine;
using namespace ::testing;

std::string TextOf(std::string_view path) {
    return Require(GameObject::Find(path)).GetComponent<ui::TextEx>()->GetText();
}

class StartupTest : public ClientTest {
protected:
    // Holds the key for one frame and releases it in the next, so a call always takes two steps.
    // Scripts are told of the key in the second.
    static void PressBackKey() {
        Input::PostKey(KeyCode::Escape, true);
        Step();
        Input::PostKey(KeyCode::Escape, false);
        Step();
    }

    // Feeds the packets straight to the parser, so that responses wait in the queue without a
    // server.
    static void QueueResponses(int count) {
        std::string bytes;
        while (count-- > 0) bytes += ResponseBytes{.payload = "7"};
        int module = 0;
        int command = 0;
        net::SocketConnection::instance().ParseResponse(AsBytes(bytes), static_cast<int>(bytes.size()), module,
                                                        command);
    }
};

TEST_F(StartupTest, UpdateFollowsStartAtThirtyASecondAndFixedUpdateNever) {
    // Wraps Main.Start instead of replacing it, so that the normal start still happens.
    Boot(R"(
        local start = Main.Start
        function Main.Start() note("Start"); start() end
        function Main.Update(...) note("Update", ...) end
        function Main.FixedUpdate() note("FixedUpdate") end)");
    EXPECT_EQ(TakeNotes().front(), "Start");
    EXPECT_EQ(Application::targetFrameRate, 30);

    Advance(1);
    EXPECT_THAT(TakeNotes(), AllOf(SizeIs(30), Each("Update 33 false 0")));

    RunLua("GameFrameWork.ServerTimeManager.instance:UpdateTime(5000)");
    PressBackKey();
    // From 5000 the time moves on by about 33 ms a frame, to 5033 and then 5066, hence the
    // beginnings 503 and 506.
    EXPECT_THAT(TakeNotes(), ElementsAre(StartsWith("Update 33 false 503"), StartsWith("Update 33 true 506")));
    Step(3);
    // Once the scripts run, the key is theirs to handle, and no quit box may open.
    EXPECT_FALSE(GameObject::Find("GameAlert"));
}

TEST_F(StartupTest, TheFullBarCallsSetLoginStateUntilItIsDisabled) {
    Boot();
    Advance(2);
    EXPECT_EQ(TextOf("ProgressBar/Percent"), "50%");
    EXPECT_EQ(TextOf("ProgressBar/Status"), "Loading");
    EXPECT_EQ(TextOf("Version"), "Version 1.0.0\nAppVersion:1.0.0.1");
    EXPECT_TRUE(GameObject::Find("Track/Handle"));
    EXPECT_THAT(TakeNotes(), IsEmpty());

    RunLua(R"(send("UPDATE_GAME_START_PROGRESS", 3, 1, 0.5, false))");
    // From 0.5, sixteen steps reach 0.98 and the seventeenth passes 1. Frames 17, 18 and 19 each
    // call SetLoginState, which makes three notes.
    Step(19);  // Seventeen steps of 0.03 fill it.
    EXPECT_THAT(TakeNotes(), AllOf(SizeIs(3), Each("SetLoginState 1")));
    EXPECT_FALSE(GameObject::Find("Track/Handle"));

    RunLua(R"(send("DISABLE_GAME_START_PROGRESS"))");
    Step(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(StartupTest, ScriptsSetTheWindowsTextAndTipsUntilItIsKilled) {
    WriteAsset("GameData/language_F/en/Login.txt", "KEY,Text\nLogin_tips_1,A\nLogin_tips_2,B\nLogin_tips_3,C\n");
    Boot();
    RunLua(R"(send("UPDATE_GAME_START_PROGRESS_TIPS", "Busy"); send("GAME_START_SET_TIPS_SHOW", 1))");
    // A set drops repeats and sorts, so the order in which the tips appear does not matter.
    std::set<std::string> tips;
    for (int turn = 0; turn < 20; ++turn) {
        Advance(2);
        tips.insert(TextOf("Tip"));
    }
    EXPECT_THAT(tips, ElementsAre("A", "B", "C"));
    EXPECT_EQ(TextOf("ProgressBar/Status"), "Busy");

    RunLua(R"(send("GAME_START_SET_PROGRESS_SHOW", 0); send("GAME_START_SET_TIPS_SHOW", 0))");
    EXPECT_FALSE(GameObject::Find("ProgressBar") || GameObject::Find("Tip"));

    // The event is sent after the window was killed, to show that a late one neither fails nor
    // brings the window back.
    RunLua(R"(WinsManager.instance:KillAllWin(); send("GAME_START_SET_TIPS_SHOW", 1))");
    Advance(3);
    EXPECT_FALSE(GameObject::Find("GameStartContent"));
}

TEST_F(StartupTest, TheBackKeyOffersToQuitWhileTheScriptsPrepare) {
    WriteAsset("LuaScript/Test.lua", "function whenReady() note('preparing') end");
    // Launch does not wait for the scripts as Boot does. The note from whenReady then marks the
    // moment when they are being prepared, and the key has to be pressed before they start.
    Launch();
    ASSERT_TRUE(StepUntil([&] { return !TakeNotes().empty(); }));
    PressBackKey();
    Step(4);
    EXPECT_EQ(TextOf("GameAlert/Shade/Frame/Content"), "Exit the game?");

    GameObject::Find("Frame/Confirm")->GetComponent<ui::ButtonEx>()->onClick.Invoke();
    EXPECT_EQ(Application::GetQuitRequest(), 0);
}

TEST_F(StartupTest, TheLanguageIsTheStoredOneElseEnglish) {
    WriteAsset("GameData/language_F/ar/Login.txt", "KEY,Text\n");
    // Runs again at each restart: it adds Arabic to the language table, or empties the table when
    // "NoTable" is stored.
    Boot(R"(
        Data.languages.Arabic = {dataName = "ar"}
        if GameFrameWork.LocalData.data:GetData("LocalLanguageKey") == "NoTable" then Data.languages = {} end)");
    // A known language gives its own id; an unknown one falls back to "en" without a word, and a
    // missing table does so with a warning. The case that warns comes last, so the two before it
    // must find none in the log.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Arabic", "ar", false}, {"Klingon", "en", false}, {"NoTable", "en", true}};
    for (const auto& [stored, id, isWarnedOf] : cases) {
        LocalData::instance().SetData("LocalLanguageKey", stored);
        RunLua("GameManager.instance:RestartGame()");
        AwaitStart();
        EXPECT_EQ(XLocalizationManager::GetCurrentLg(), id) << stored;
        EXPECT_EQ(WasLogged("languagetable is null == English"), isWarnedOf) << stored;
    }
}

TEST_F(StartupTest, AResumeTellsWhetherToReconnectInPlaceOfOneDispatch) {
    Boot("listen('ON_APPLICATION_PAUSE')");
    const net::SocketConnection& connection = net::SocketConnection::instance();
    // The pairs lie on both sides of each limit. After about a minute away, 120 waiting responses
    // ask for a reconnect and 119 do not; after about five minutes a single one is enough.
    const std::tuple<double, int, bool> cases[] = {
        {59, 120, false}, {61, 119, false}, {61, 120, true}, {299, 1, false}, {301, 1, true}};
    for (const auto& [away, queued, reconnects] : cases) {
        SCOPED_TRACE(fmt::format("{} s away with {} responses", away, queued));
        Engine::Current().SetPaused(true);
        EXPECT_TRUE(connection.backType);
        QueueResponses(queued);
        // Moves the clock while the client is paused, so that no frame runs and the queue stays as
        // it is.
        Time::Skip(away);
        Engine::Current().SetPaused(false);

        Step();
        // The first frame after the resume tells the scripts and leaves the queue alone. The next
        // four must empty it, even with 120 responses in it.
        EXPECT_EQ(connection.GetResponsesCount(), queued);
        Step(4);
        EXPECT_EQ(connection.GetResponsesCount(), 0);
        EXPECT_THAT(TakeNotes(), ElementsAre(fmt::format("ON_APPLICATION_PAUSE false {}", reconnects)));
    }
}

TEST_F(StartupTest, TheFrameRateMeterMayBeSwitchedOnInTheMiddleOfAFrame) {
    const OffscreenScreen screen(400, 300);
    Boot();
    const auto cyanPixels = [&] { return screen.Count({0, 200, 200, 100}, LooksLike({0, 1, 1, 1})); };
    // Without this zero, the pixels counted later could come from something other than the meter.
    EXPECT_EQ(cyanPixels(), 0);
    // Taking the place of the scripts' update function, this sets the flag while a frame is under
    // way and not between two steps.
    LuaManager::mainUpdate =
        SharedFrom(RunLua("return function() GameFrameWork.LuaManager.isShowFPS = true end").As<LuaFunction>());
    Step(3);
    EXPECT_GT(cyanPixels(), 100);
}

TEST_F(StartupTest, ATestSceneRunsTheScriptsWithoutTheChain) {
    Boot("function Main.Update(ms, back, time) note(time > 0) end");
    TakeNotes();
    // Counted before the start objects are destroyed; an equal count at the end shows that the
    // usual start did not run a second time.
    const auto starts = std::ranges::count(logged, "The scripts have started");
    DestroyImmediate(GameObject::Find("GameStart"));  // Its resources stay open.
    DestroyImmediate(GameObject::Find("TouchRoot"));

    const auto* test = Spawn<TestBattleLua>();
    ASSERT_TRUE(StepUntil([&] { return test->isStarted; }));
    Step();
    // Each also holds for an empty list, so the list must be shown to have notes as well.
    EXPECT_THAT(TakeNotes(), AllOf(Not(IsEmpty()), Each("true")));
    EXPECT_EQ(std::ranges::count(logged, "The scripts have started"), starts);
    TestBattleLua::doString("note(1 + 1)");
    EXPECT_THAT(TakeNotes(), ElementsAre("2"));
}

TEST_F(StartupTest, AnIntroVideoIsRemovedAfterItsEndAndFade) {
    const std::string path = "Resources/UI/GameStart/GameStartContent.prefab";
    std::string window =
        ReplaceAll(content.Read(path), R"("GameStartProgress",)", R"("GameStartProgress", "_mpc": "@Intro",)");
    // Puts the video in as the first child, right after the opening bracket. The comma at its end
    // relies on another child following.
    window.insert(window.find('[', window.find("\"children\"")) + 1,
                  R"({"name": "Intro", "components": [{"type": "Engine.VideoPlayer", "clip": {"duration": 600}},
                                                      {"type": "CustomMediaPlayerCtrl"}]},)");
    content.Write(path, window);
    Boot("listen('INIT_GAME_START_PROGRESS')");
    // Leaves one second of the 600 to play, and notes the end before passing it on to the original
    // handler.
    RunLua(R"(
        local intro = Engine.GameObject.Find("Intro")
        local control = intro:GetComponent(CustomMediaPlayerCtrl)
        local onEnd = control.OnEnd
        control.OnEnd = function() note("ended"); onEnd() end
        intro:GetComponent(Engine.VideoPlayer):SeekTo(599))");
    // The video ends after 1 s, and 0.2 s later the fade is still running, so no
    // INIT_GAME_START_PROGRESS has come yet. The next half second completes it.
    Advance(1.2);
    EXPECT_THAT(TakeNotes(), ElementsAre("ended"));
    Advance(0.5);
    EXPECT_THAT(TakeNotes(), ElementsAre("INIT_GAME_START_PROGRESS"));
    EXPECT_FALSE(GameObject::Find("Intro"));
}

TEST(StartupProgressTest, ReportsMoveTheTarget) {
    struct Report {
        int type;
        float progress, weight;
        float settlesAt;
    };
    // The target is the sum of progress times weight over the stages reported so far, at most 1.
    // The second report gives 0.25 * 0.4 = 0.1, the fourth 1 * 0.1 + 0.5 * 0.4 = 0.3. The sixth
    // gives 0.1 + 0.4 = 0.5; it would be 0.6 if stage 1 had taken the later weight 0.2.
    const Report reports[] = {
        {0, 1, 1, 0},         // No stage.
        {2, 0.25, 0.4, 0.1},  // A stage that was never reported weighs nothing.
        {1, 1, 0.1, 0.1},    {2, 0.5, 0.4, 0.3},
        {1, 1, 0.2, 0.3},  // It never goes back, and the first weight holds for later stages.
        {2, 1, 0.4, 0.5},    {6, 1.5, 1, 1},
    };
    StartupProgress bar;
    for (const auto& [type, progress, weight, settlesAt] : reports) {
        bar.SetProgress(type, progress, weight, false);
        // Forty frames are enough to reach each target here, and the extra Advance below shows
        // that the bar then stays put.
        for (int frame = 0; frame < 40; ++frame) bar.Advance();
        EXPECT_FLOAT_EQ(bar.Advance(), settlesAt) << type << " " << progress;
        EXPECT_EQ(bar.IsFull(), settlesAt == 1);
    }

    // With true as the last argument, the full bar drops back and climbs again. Its first value is
    // 0.0003, and at that pace 0.01 takes 34 steps, within the forty that follow.
    bar.SetProgress(7, 0.01f, 1, true);
    EXPECT_FLOAT_EQ(bar.Advance(), 0.0003f);
    for (int frame = 0; frame < 40; ++frame) bar.Advance();
    EXPECT_FLOAT_EQ(bar.Advance(), 0.01f);
}

}  // namespace
}  // namespace zorva::testing
