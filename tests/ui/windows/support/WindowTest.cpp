/*
 * Builds a small running client for window tests from text templates: a start scene, a window
 * prefab and a script that notes its calls. Tests write their windows first; Boot then packs the
 * content, opens the scene and hands the managers to Lua. Open and Close queue a request and step
 * frames, in which the driver's Update runs the window manager. Window events are kept as text
 * along the way.
 */
#include "tests/ui/windows/support/WindowTest.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneManager.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/TimeUtil.h"
#include "scripting/host/LuaManager.h"
#include "ui/windows/WindowTypes.h"
#include "ui/windows/Windows.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "ui/windows/camera/CameraManager.h"
#include "ui/windows/layers/LayerManager.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::testing {
namespace {

using namespace engine;

constexpr std::string_view startScene = R"({"objects": [
  {"name": "World", "tag": "MainCamera", "components": [{"type": "Engine.Camera", "cullingMask": 1}]},
  {"name": "UGUI_Root", "layer": "UI", "components": [
     {"type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@Camera"},
     {"type": "Engine.CanvasScaler", "referenceResolution": [1136, 640], "matchWidthOrHeight": 1},
     {"type": "Engine.EventSystem"}],
   "children": [
     {"name": "Camera", "components": [
        {"type": "Engine.Camera", "orthographic": true, "clearFlags": "Depth", "cullingMask": 32, "depth": 1}]},
     {"name": "ScreenShotBG", "components": [{"type": "Engine.RectTransform"}],
      "children": [{"name": "Texture", "components": [{"type": "Engine.RectTransform"}]}]}]}]})";

// A `fmt` pattern: doubled braces come out single, and the four empty pairs take name, members,
// components and children in that order. The second and third follow a finished value with no
// comma between, so text put there brings its own, and empty text still gives valid JSON.
constexpr std::string_view windowTemplate = R"({{"layer": "UI", "components": [
  {{"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
  {{"type": "Engine.Canvas"}}, {{"type": "Engine.GraphicRaycaster"}},
  {{"type": "LuaWindows", "luaPath": "LuaScript/{}.lua" {}}} {}], "children": [{}]}})";

// ReplaceAll puts the window's name in place of NAME, so the name has to be a valid Lua
// identifier. Each pass of the loop has its own `hook`, so each function notes the right one.
constexpr std::string_view notingScript = R"(
local script = {}
for _, hook in ipairs{"InitWins", "OpenWins", "UpdateWins", "GUpdateWins", "AddEvent", "RemoveEvent", "DelayRemove",
                      "Remove", "Dispose", "ShowWin", "HideWin"} do
    script[hook] = function(self, ...) note("NAME", hook, ...) end
end
function script:Awake() note("NAME Awake") end
function script:StartWindow() note("NAME StartWindow"); return 7 end
NAME = script
return script
)";

class FrameDriver final : public Behaviour {
    void Update() override {
        // The clock is copied first, so window code and Lua updates that read it see this frame's
        // time.
        TimeUtil::unscaledTime = Time::GetUnscaledTime();
        ui::WinsManager::instance().Update();
        if (LuaManager::mainUpdate) LuaManager::mainUpdate->call();
    }
    void LateUpdate() override { ui::WebUIAtlasManager::instance().LoopCheck(); }
};

}  // namespace

WindowTest::WindowTest() {
    ui::RegisterWindowTypes();
    // OpenStartScene loads a scene, which would otherwise destroy the driver and leave queued
    // opens and closes unserved.
    DontDestroyOnLoad(Spawn<FrameDriver>("FrameDriver"));

    const Callback record = [this](const Value&, std::string line, const ListPtr& arguments) {
        for (const Value& argument : *arguments) line += " " + argument.ToString();
        events.push_back(std::move(line));
    };
    EventManager::instance().Init();
    for (const char* event :
         {"WINDOW_LIFE_READY_OPEN", "WINDOW_LOAD", "WINDOW_LOAD_COMPLEGE", "WINDOW_LOAD_STOP", "WINDOW_OPEN",
          "WINDOW_SHOW", "WINDOW_HIDE", "WINDOW_LIEF_READY_CLOSE", "WINDOW_CLOSE", "FULL_SCREEN_WIN_CHANGE"})
        EventManager::instance().AddHandler(event, record);
}

void WindowTest::WriteWindow(const std::string& name, std::string_view members, std::string_view components,
                             std::string_view children) {
    WriteAsset(PathOf(name), fmt::format(windowTemplate, name, members, components, children));
    WriteNotingScript(name);
}

void WindowTest::WriteNotingScript(const std::string& name) {
    scripts->sources["LuaScript/" + name + ".lua"] = ReplaceAll(notingScript, "NAME", name);
}

// Content has to be written before this, as StartResources packs it. The Lua globals come last,
// once InitRoot has set up the managers.
void WindowTest::Boot() {
    StartResources();
    OpenStartScene();
    ServerTimeManager::instance().UpdateTime(1e12);
    RunLua("wins, layers = WinsManager.instance, LayerManager.instance");
}

void WindowTest::OpenStartScene() {
    WriteResource("Start.scene", startScene);
    SceneManager::LoadScene("Start");
    Step();
    InitRoot();
}

void WindowTest::InitRoot() {
    ui::UIManager::Instance().Init();
    ui::CameraManager::instance().init();
    ui::LayerManager::instance().init();
}

// Windows and spinners go first; only then do the resources restart and the scene open again.
// Unlike Boot, this method sets neither the server clock nor the Lua globals itself.
void WindowTest::Restart() {
    ui::WebUIAtlasManager::instance().DestroyAll();
    Wins().KillAllWin();
    ui::UIManager::Instance().OnGameRestart();
    RestartResources();
    OpenStartScene();
}

ui::Windows* WindowTest::Open(std::string_view name, ui::eUILayer layer) {
    Handle<ui::Windows> opened;
    Wins().OpenWin(PathOf(name), layer, {}, [&](ui::Windows* window) { opened = window; });
    // EXPECT rather than ASSERT, since this method returns a value; after a timeout the caller
    // gets null.
    EXPECT_TRUE(StepUntil([&] { return opened != nullptr; })) << name << " did not open";
    Advance(0.3);
    return opened.get();
}

void WindowTest::Close(std::string_view name, bool rightNowKill) {
    Wins().CloseWin(PathOf(name), rightNowKill);
    Step(2);
}

}  // namespace zorva::testing
