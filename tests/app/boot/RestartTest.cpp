/*
 * Restarts the client repeatedly and at awkward moments, such as during a scene load or a
 * download, and checks what is gone and what survives. A case boots with a script, asks
 * GameManager for a restart and calls AwaitStart before it looks at the new game, because the
 * restart is only under way when RunLua returns. The boot script runs again at each start, so its
 * handlers and globals belong to the new game. LocalData and the server time live through the
 * restarts and serve to tell one run from the next.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/store/LocalData.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"
#include "engine/scene/World.h"
#include "resources/version/GameVersion.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/ThreadMonoBehavior.h"
#include "tests/app/boot/support/ClientTest.h"
#include "tests/resources/support/ResourceServer.h"
#include "tests/support/Folders.h"

namespace zorva::testing {
namespace {

using namespace engine;
using namespace ::testing;

class Worker final : public ThreadMonoBehavior {
public:
    // Static, so that it outlives each worker, and atomic, because the update function runs on a
    // thread. It is never reset; compare it with an earlier reading.
    static inline std::atomic<int> steps = 0;

private:
    void Awake() override {
        SetUpdateFun([](float, float) { ++steps; });
    }
};

class RestartThreadTest : public ClientTest {
protected:
    // While the client restarts, this child object is there to be found; it is gone once the new
    // game has started.
    static bool IsCovered() { return GameObject::Find("ResetGameObject_System/ChildGameObject") != nullptr; }
    static size_t CountRoots() { return Engine::Get<World>().GetAllRoots().size(); }
};

TEST_F(RestartThreadTest, TwentyRestartsLeaveNothingOfTheOldGameBehind) {
    // The stored counter gives each run its own number, which its handler and its timed event put
    // into their notes. Anything left from an earlier run would betray itself by a lower number.
    Boot(R"(
        local store = GameFrameWork.LocalData.data
        local run = (store:GetData("runs") or 0) + 1
        store:SetData("runs", run)
        listen("APPLICATION_RESTART")
        bus:AddHandler("POKE", function() note("poked", run) end)
        GameFrameWork.ServerTimeManager.instance:AddTimeCountEvent("tick" .. run, function() note("tick", run) end)
        GameLuaCommand(5):LuaRegisterHandler(3, function() end, "A log text, which may be registered only once"))");
    ServerTimeManager::instance().UpdateTime(1e12);
    std::vector<size_t> rootCounts, threadCounts, descriptorCounts;

    // Boot was run 1, so runs 2 to 21 are the twenty restarts.
    for (int run = 2; run <= 21; ++run) {
        const int stepsBefore = Worker::steps;
        Spawn<Worker>();
        // Waits until the thread has really run, so that the restart has a live thread to end.
        ASSERT_TRUE(StepUntil([&] { return Worker::steps > stepsBefore; }));
        const TimerHandle timer = timers::Repeat(0, 0.1f, [] {});
        TakeNotes();

        // Two requests in a row must make one restart, which the single APPLICATION_RESTART note
        // below shows.
        RunLua("GameManager.instance:RestartGame(); GameManager.instance:RestartGame()");
        EXPECT_TRUE(IsCovered());
        AwaitStart();
        EXPECT_THAT(TakeNotes(), ::testing::Contains("APPLICATION_RESTART").Times(1));
        EXPECT_FALSE(IsCovered() || timer.IsActive());

        RunLua("send('POKE')");
        Advance(1);
        // In run 5 this expects just "poked 5" and "tick 5"; a surviving handler of run 4 would
        // add "poked 4".
        EXPECT_THAT(TakeNotes(), ElementsAre("poked " + std::to_string(run), "tick " + std::to_string(run)));
        rootCounts.push_back(CountRoots());
        threadCounts.push_back(CountEntries("/proc/self/task"));
        descriptorCounts.push_back(CountEntries("/proc/self/fd"));
    }
    // Each count is compared with that of the first restart, so even one object, thread or
    // descriptor left behind per run fails the test.
    EXPECT_THAT(rootCounts, Each(rootCounts.front()));
    EXPECT_THAT(threadCounts, Each(threadCounts.front()));
    EXPECT_THAT(descriptorCounts, Each(descriptorCounts.front()));
    EXPECT_GT(ServerTimeManager::instance().curTime(), 1e12);
    EXPECT_TRUE(WasLogged("等待资源耗时:0.3"));
}

// The stubbed box keeps its action in the global `confirm`. In the first half that action causes
// the restart; in the second nobody confirms, so AwaitStart succeeds only if the earlier request
// still holds.
TEST_F(RestartThreadTest, TheErrorBoxRestartsAndDoesNotStopAWaitingRestart) {
    Boot(R"(
        Data.ConfirmBoxPanelManager = {}
        function Data.ConfirmBoxPanelManager:OpenNoClose(text, _, action) note(text); confirm = action end)");
    RunLua("GameManager.instance:ShowErrorAndRefresh('Broken'); confirm()");
    AwaitStart();
    RunLua("GameManager.instance:RestartGame(); GameManager.instance:ShowErrorAndRefresh('Again')");
    AwaitStart();
    EXPECT_THAT(TakeNotes(), ElementsAre("Broken", "Again"));
}

TEST_F(RestartThreadTest, ARestartInTheMiddleOfASceneLoadReachesTheStartScene) {
    content.Write("pack.json", R"({"dynamic": ["Far.scene"]})");  // With no server it never arrives.
    WriteAsset("Scenes/Far.scene", R"({"objects": [{"name": "Far"}]})");
    Boot();
    // Both calls are made in one script, so the restart is asked for while the load is still
    // waiting for its file.
    RunLua("LevelManager.instance:LoadLevel('Far.scene'); GameManager.instance:RestartGame()");
    AwaitStart();
    EXPECT_TRUE(GameObject::Find("GameStartContent"));
    EXPECT_FALSE(GameObject::Find("Far"));
}

TEST_F(RestartThreadTest, AfterARestartInTheMiddleOfADownloadTheSameLoadSucceeds) {
    content.Write("pack.json", R"({"dynamic": ["Far.prefab"]})");
    WriteAsset("Far.prefab", "{}");
    Boot(R"(
        function loadFar(server)
            GameFrameWork.ResManager.instance.resIPAddress = server
            GameFrameWork.AssetManager.LoadAsset("Far.prefab", function(asset) note(asset.name) end)
            note(GameFrameWork.AssetManager.CheckPathNeedDown("Far.prefab"))
        end)");
    ResourceServer server;
    server.Publish(content.Path(), "1.0.0");
    const std::string load = "loadFar('" + server.http.Url() + "')";
    const ResVOPtr record = GameVersion::instance().GetResVOByResourcePath("Assets/ResourcesData/Far.prefab");
    const std::string file = record->ServerPath();
    const std::string isDownloading = "true 0 " + std::to_string(record->size);

    // Five bytes arrive and then the connection hangs, which holds the download open for as long
    // as the test needs.
    server.http.Serve("/" + file, {.body = server.Answer(file).body, .bytesSent = 5, .hangs = true});
    RunLua(load);
    // The request must have reached the server first, or the restart would not fall into the
    // download.
    ASSERT_TRUE(StepUntil([&] { return !server.TakeRequests().empty(); }));
    RunLua("GameManager.instance:RestartGame()");
    AwaitStart();

    server.http.Serve("/" + file, server.Answer(file));
    RunLua(load);
    // Looks in the log rather than taking the notes, which the last check needs complete.
    ASSERT_TRUE(StepUntil([&] { return WasLogged("note: Far"); }));
    // The first load never reports its asset, and the second starts from the same figures as the
    // first. "Far" therefore appears once.
    EXPECT_THAT(TakeNotes(), ElementsAre(isDownloading, isDownloading, "Far"));
}

TEST_F(RestartThreadTest, ARepairUnpacksAfreshAndKeepsTheStore) {
    Boot();
    LocalData::instance().SetData("kept", 7);
    // FixGame(true) restarts by itself, whereas BtnFixGame needs the RestartGame after it.
    for (const char* repair : {"game:FixGame(true)", "game:BtnFixGame(); game:RestartGame()"}) {
        SCOPED_TRACE(repair);
        // The stray file shows whether the folder was emptied, and VersionTime.txt below whether
        // it was filled again.
        storage.Write("ABAsset/stray", "x");
        RunLua(std::string("local game = GameManager.instance; ") + repair);
        AwaitStart();
        EXPECT_FALSE(storage.Has("ABAsset/stray") || storage.Has("FixGame.txt"));
        EXPECT_TRUE(storage.Has("ABAsset/VersionTime.txt"));
        EXPECT_EQ(LocalData::instance().GetData("kept"), Value(7));
    }
}

TEST_F(RestartThreadTest, QuittingTellsTheScriptsAndRestartsNothing) {
    Boot("listen('APPLICATION_QUIT'); listen('APPLICATION_RESTART')");
    Engine::Current().NotifyQuit();
    StopEngine();
    EXPECT_THAT(TakeNotes(), ElementsAre("APPLICATION_QUIT"));
}

}  // namespace
}  // namespace zorva::testing
