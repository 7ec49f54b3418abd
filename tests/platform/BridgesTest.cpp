#include <gmock/gmock.h>

#include <thread>

#include "core/json/JSONNode.h"
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Screen.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/bridges/IosBright.h"
#include "runtime/MainThread.h"
#include "runtime/ServerTimeManager.h"
#include "tests/engine/support/SoundBanks.h"
#include "tests/platform/PlatformTest.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class BridgeTest : public testing::PlatformTest {
protected:
    /// Records each such event as "<type> <name> <data>".
    void Listen(std::string_view eventType, const Value& target = {}) {
        const auto record = [this](const Value&, std::string_view type, List args) {
            EXPECT_TRUE(MainThread::IsMainThread());
            events.push_back(fmt::format("{} {} {}", type, args.at(0).AsText(), args.at(1).AsText()));
        };
        EventManager::instance().AddHandler(eventType, record, target);
    }

    std::vector<std::string> events;
};

TEST_F(BridgeTest, MessagesOfAnotherThreadBecomeEventsOnTheMainOne) {
    Boot();
    for (const char* type : {"SDK_Event_Type", "KEYBOARD_CLICK_EMOJI"}) Listen(type, AndroidBright::instance);
    for (const char* type : {"UPLOAD_HEAD_PIC", "KEYBOARD_OPEN_CLOSE"}) Listen(type);
    std::jthread([&side = NativeSide::Current()] {
        for (const char* text : {"Login_ok_1", "Pay_", "_x", "Bare"})
            side.PostMessage("AndroidBright", "SDKEvent", text);
        for (const char* text : {"", "KeyboardEnter_1", "KeyboardOpenClose_1", "KeyboardEmoji_e", "GetImagePath_/a"}) {
            side.PostMessage("AndroidBright", "CustomEvent", text);
        }
        side.PostMessage("AndroidBright", "SetDravoInit");
    }).join();
    Spawn<IosBright>()->SDKEvent("Login_other");
    EXPECT_TRUE(events.empty());

    Step();
    EXPECT_THAT(events, ElementsAre("SDK_Event_Type Login ok_1", "SDK_Event_Type Pay ", "SDK_Event_Type  x",
                                    "SDK_Event_Type Bare ", "KEYBOARD_CLICK_EMOJI KeyboardEmoji e",
                                    "UPLOAD_HEAD_PIC GetImagePath /a"));
    EXPECT_TRUE(WasLogged("CrashReporter.Configure(, 1.2.3, " + platform.getHardWareUniqueCode() + ", 0)"));
    EXPECT_TRUE(WasLogged("Push.Initialize(PushReceiver)"));
}

TEST_F(BridgeTest, AbsentClassesGiveTheDefaults) {
    for (const char* name : {NativeClassName::Utility, NativeClassName::PublisherSdk, NativeClassName::Framework}) {
        NativeSide::Current().SetClass(name, nullptr);
    }
    Boot();
    Boot();
    EXPECT_EQ(pingManagerCount, 1);
    AndroidBright& bridge = *AndroidBright::instance;
    EXPECT_EQ(platform.GetAppPackageVersion(), "1.0.0.-1");
    EXPECT_EQ(platform.GetAdId(), "unknow");
    EXPECT_EQ(bridge.GetPackageName(), platform.GetAppPackageName());
    EXPECT_EQ(bridge.GetCopyFileProgress("a"), -1);
    EXPECT_THAT(bridge.getPSSMemory(), ElementsAre(-1, -1));
    EXPECT_TRUE(bridge.GetAllFileFromAssets().empty());

    Listen("SDK_Event_Error_Type", &bridge);
    bridge.CallSDKHandler("Pay", "9");
    EXPECT_THAT(events, ElementsAre("SDK_Event_Error_Type Pay funName:Pay,data:9"));
    bridge.QuitGame();
    EXPECT_TRUE(Application::GetQuitRequest());
}

TEST_F(BridgeTest, TheDeviceIdIsAskedForUntilThereIsOneAndTheBarIsHiddenEvery16Frames) {
    int asked = 0;
    int hidden = 0;
    Native(NativeClassName::Utility)
        .Define("GetOpenUDID", [&] { return ++asked < 2 ? "" : "id"; })
        .Define("hideBottomUIMenu", [&] { ++hidden; });
    Boot();
    for (const char* expected : {"", "id", "id"}) EXPECT_EQ(platform.getHardWareUniqueCode(), expected);
    EXPECT_EQ(asked, 2);
    Step(47);
    EXPECT_EQ(hidden, 3);
}

TEST_F(BridgeTest, OnlyAChangedCapScalesTheScreen) {
    const struct {
        Vector2 screen;
        int cap;
        Vector2 expected;
    } cases[] = {
        {{2400, 1080}, 1400, {2400, 1080}}, {{2400, 1080}, 1280, {1280, 576}}, {{1080, 2400}, 1400, {630, 1400}},
        {{1280, 720}, 1280, {1280, 720}},   {{1920, 1080}, 1400, {1400, 787}},
    };
    for (const auto& [screen, cap, expected] : cases) {
        Screen::Reset(static_cast<int>(screen.x), static_cast<int>(screen.y));
        platform.SetCurMaxScreenSize(cap);
        EXPECT_EQ(Screen::GetSize(), expected) << cap;
    }
    Screen::Reset();
}

TEST_F(BridgeTest, RotationIsToLandscapeOrElseToPortrait) {
    const auto allowed = [] {
        return std::vector{Screen::autorotateToLandscapeLeft, Screen::autorotateToLandscapeRight,
                           Screen::autorotateToPortrait, Screen::autorotateToPortraitUpsideDown};
    };
    platform.RotateScreen(true);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_THAT(allowed(), ElementsAre(true, true, false, false));
    platform.RotateScreen(false);
    EXPECT_EQ(Screen::GetOrientation(), ScreenOrientation::Portrait);
    EXPECT_THAT(allowed(), ElementsAre(false, false, true, false));
    platform.RotateScreen(true);
}

TEST_F(BridgeTest, PackagedFilesAreListedReadAndCopiedOnThreads) {
    const std::string content(200'000, 'x');
    package.Write("StreamingAssets/ABAsset/a_1.ab", content);
    package.Write("outside", "x");
    Boot();
    AndroidBright& bridge = *AndroidBright::instance;
    EXPECT_THAT(bridge.GetAllFileFromAssets(), ElementsAre("ABAsset/a_1.ab"));

    platform.StartReadAssetFile("ABAsset/a_1.ab");
    ASSERT_TRUE(StepUntil([&] { return platform.CheckAssetHasLoad("ABAsset/a_1.ab") == 1; }));
    EXPECT_EQ(Require(platform.GetAssetByte("ABAsset/a_1.ab")).size(), content.size());
    EXPECT_EQ(platform.GetAssetByte("ABAsset/a_1.ab"), nullptr);
    for (const char* name : {"none", "../outside"}) {
        EXPECT_TRUE(StepUntil([&] { return platform.CheckAssetHasLoad(name) == -1; })) << name;
    }

    Listen("WRITE_FILE_FROM_STEAMINGASSEET");
    const auto copy = [&](const char* name, const std::string& target) {
        events.clear();
        bridge.CopyFileByStreamingAsset(name, target, -1);
        EXPECT_TRUE(StepUntil([&] { return !events.empty(); }));
        return JSON::Parse(events.at(0).substr(events.at(0).find('{')));
    };
    const JSONNode copied = copy("ABAsset/a_1.ab", storage.Path("new/a"));
    EXPECT_EQ(copied["fileName"].Value(), "ABAsset/a_1.ab");
    EXPECT_EQ(copied["errorMessage"].Value(), "");
    EXPECT_EQ(bridge.GetCopyFileProgress("ABAsset/a_1.ab"), 1);
    EXPECT_TRUE(storage.Read("new/a") == content);
    EXPECT_TRUE(copy("ABAsset/a_1.ab", "/dev/full")["errorMessage"].Value().starts_with("Disk full"));
}

TEST_F(BridgeTest, ScriptsReachTheDevice) {
    package.Write("Folder/File", "four");
    Boot();
    RunLua(R"(
        local platform, bridge = PlatformManager.instance, AndroidBright.instance
        note(platform.loginTypeName, #platform.getHardWareUniqueCode, platform:getSDAvailableSize() > 0)
        note(bridge:getPSSMemory().Count, bridge:getMemoryThreshold().Count, bridge.androidCall:CallStatic("GetNotchWidth"))
        platform:GotoCustom("u", "a", "r", "g", 1, 2, 3, "")
        platform:SetTextToClipboard("copied")
        platform:SetTextToClipboard(nil)
        bridge:CallSDKHandler("Login", nil)
        bridge:getPkgSize(function(size) note("size", size) end, bridge:GetPackageName())
        Engine.GameObject.Find("PingManager"):AddComponent(IosBright):CallSDKHandler("GetAdId")
    )");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("ANDROID 32 true", "2 2 0", "size 4"));
    EXPECT_EQ(Clipboard::GetText(), "copied");
    EXPECT_TRUE(WasLogged("QoUtil.Login()"));
    EXPECT_TRUE(WasLogged("调用的方法不存在 funName : GetAdId"));
    RunLua(R"(GameFrameWork.LuaManager.CopyToClipboard("again"))");
    EXPECT_EQ(Clipboard::GetText(), "again");
}

TEST_F(BridgeTest, ScriptsPlayTheStoredBanksOfTheSoundObject) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    storage.Write("Audio/Banks/Android/Battle.bnk", testing::ToneBank(R"({"Hit": {"sound": "tone.wav"}})"));
    SetGlobal("sound",
              InstantiateJson(R"({"components": [{"type": "Engine.SoundInitializer", "basePath": "Audio\\Banks"}]})"));
    RunLua(R"(
        audio = AudioBankManager.instance
        audio:LoadBank("Battle")
        note(audio:playVoice("Hit"))
        audio:setGameObject(sound)
        audio:loadBankAsync("Missing")
        audio:loadBankAsync("Battle")
    )");
    ASSERT_TRUE(StepUntil([&] { return WasLogged("加载Bank回调：Success"); }));
    EXPECT_TRUE(WasLogged("The sound bank Missing was not loaded"));
    RunLua(R"(note(audio:playVoice(""), audio:playVoice("Hit")) audio:SetRTPCValue("Volume", 5) audio:stopVoice(1))");
    EXPECT_THAT(TakeNotes(), ElementsAre("0", "0 1"));
}

TEST_F(BridgeTest, ABankThatIsNotLoadedAndAnUnknownEventAreNamedWithTheScriptLine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    storage.Write("Audio/Banks/Android/Battle.bnk", testing::ToneBank(R"({"Hit": {"sound": "tone.wav"}})"));
    storage.Write("Audio/Banks/Android/Broken.bnk", "no bank");
    SetGlobal("sound",
              InstantiateJson(R"({"components": [{"type": "Engine.SoundInitializer", "basePath": "Audio/Banks"}]})"));
    SetGlobal("bare", InstantiateJson(R"({"name": "Bare"})"));
    RunLua("audio = AudioBankManager.instance");
    const struct {
        std::string script, warning, subject;
    } cases[] = {
        {"audio:LoadBank('Battle')", "The sound bank Battle was not loaded: there is no sound object", "Battle"},
        {"audio:setGameObject(bare) audio:loadBankAsync('Battle')",
         "The sound bank Battle was not loaded: the sound object Bare has no SoundInitializer", "Battle"},
        {"audio:setGameObject(sound) audio:LoadBank('Leaderbord')",
         "The sound bank Leaderbord was not loaded: Audio/Banks/Android/Leaderbord.bnk is not a stored file of the "
         "current resources",
         "Leaderbord"},
        {"audio:LoadBank('Broken')", "Audio/Banks/Android/Broken.bnk was not loaded: ", "Broken"},
        {"audio:LoadBank('Battle') note(audio:playVoice('Cheers'))", "The sound event Cheers is in no loaded bank",
         "Cheers"},
    };
    for (size_t line = 1; const auto& [script, warning, subject] : cases) {
        RunLua(std::string(line - 1, '\n') + script);
        const auto warned = std::ranges::find_if(
            logged, [&](const std::string& message) { return message.find(warning) != std::string::npos; });
        ASSERT_NE(warned, logged.end()) << script;
        ASSERT_NE(warned + 1, logged.end()) << script;
        EXPECT_EQ(warned[1], fmt::format("  {} was asked for at test:{}", subject, line++));
    }
    EXPECT_THAT(TakeNotes(), ElementsAre("0"));

    // A load in the background is named when it fails, by the line that began it.
    RunLua("\n\n audio:loadBankAsync('Broken') note(audio:playVoice('Hit'))");
    ASSERT_TRUE(StepUntil([&] { return WasLogged("加载Bank回调：InvalidFile"); }));
    EXPECT_TRUE(WasLogged("  Broken was asked for at test:3"));
    EXPECT_THAT(TakeNotes(), ElementsAre("1"));
    EXPECT_TRUE(WasLogged("The sound event Hit plays (1)"));
}

TEST_F(BridgeTest, ScriptsSortAndIndexWithTheRuntimesHelpers) {
    SetGlobal("list", MakeList({1, 3, 2}));
    SetGlobal("top", InstantiateJson(R"({"children": [{"name": "Icon"}, {"name": "Icon", "active": false}]})"));
    RunLua(R"(
        local comparer, named = GameFrameWork.DelegateCompare(), {}
        comparer.fun = function(x, y) return y - x end
        list:Sort(comparer)
        GameFrameWork.EngineObjectUtil.GetHash(top, named)
        note(list[0], list[2], named.Icon.activeSelf, GameFrameWork.TimeUtil.CreatUtcServerTime(86400).Day)
    )");
    EXPECT_THAT(TakeNotes(), ElementsAre("3 1 false 2"));
}

TEST_F(BridgeTest, TheScriptsPerSecondCallbacksEndWithTheirVm) {
    int nativeTicks = 0;
    RunLua(
        R"(GameFrameWork.ServerTimeManager.instance:AddTimeCountEvent("script", function(parm) note(parm) end, "tick"))");
    ServerTimeManager::instance().AddTimeCountEvent("native", [&] { ++nativeTicks; });
    ServerTimeManager::instance().InitTime();
    Advance(1.1);
    EXPECT_THAT(TakeNotes(), ElementsAre("tick"));
    StartScripts();
    nativeTicks = 0;
    Advance(1);
    EXPECT_EQ(nativeTicks, 1);
}

}  // namespace
}  // namespace zorva
