/*
 * Tests how LevelManager switches, adds and unloads scenes, by the order of the hooks and events
 * that a Lua script notes. The fixture writes three small scenes and boots the client, then
 * registers a Lua table of hooks for each scene and enters City, so each test starts there with no
 * notes left. Loads finish over later frames: a test asks for one, lets time pass with Settle or
 * Step and then takes the notes, which also clears them.
 */
#include "app/api/ScriptApiTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/windows/camera/CameraManager.h"
#include "ui/windows/layers/UIManager.h"
#include "world/scenes/LevelManager.h"
#include "world/scenes/SceneBase.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

/// Registers the scenes "City", "Map" and "Weather", which note their hooks and whose objects are there then.
constexpr std::string_view sceneScript = R"(
levels, scenes = LevelManager.instance, {}
for _, name in ipairs{"City", "Map", "Weather"} do
    scenes[name] = {Update = function() updated = name end}
    for _, hook in ipairs{"BeforeInit", "Init", "BeforeDispose", "Dispose"} do
        scenes[name][hook] = function(_, isSame) note(name, hook, isSame, Engine.GameObject.Find(name) and "up" or "down") end
    end
    LuaScene(scenes[name], name .. ".scene")
end
collectgarbage()
local events = GameFrameWork.EventManager.instance
events:AddHandler("SCENE_CHANGE_DISPOSE", function(_, event) note(event) end)
events:AddHandler("UPLOAD_INFO", function(_, event, args) note(event, args[0], args.Count) end)
)";

class LevelManagerTest : public testing::WindowTest {
protected:
    LevelManagerTest() { RegisterScriptApiTypes(); }

    void SetUp() override {
        WindowTest::SetUp();
        // Each scene holds one camera named like the scene, which is what the script's Find looks
        // for.
        for (const char* name : {"City", "Map", "Weather"}) {
            WriteAsset(fmt::format("Scenes/{}.scene", name), fmt::format(R"({{"objects": [
                {{"name": "{}", "tag": "MainCamera", "components": [{{"type": "Engine.Camera"}}]}}]}})",
                                                                         name));
        }
        WriteAsset("Common/Tree.prefab", "{}");
        // The time is in milliseconds: the closed window is kept for one second.
        WriteWindow("Shop", R"(, "keepTime": 1000)");
        Boot();
        Levels().Init();
        RunLua(sceneScript);
        // Entering City here also discards the notes of that first switch.
        Switch("City");
    }

    static LevelManager& Levels() { return LevelManager::instance(); }
    static void Settle() { Advance(0.5); }
    /// Gives the notes of the switch.
    std::vector<std::string> Switch(const std::string& name) {
        Levels().LoadLevel(name + ".scene");
        Settle();
        return TakeNotes();
    }
};

TEST_F(LevelManagerTest, ASwitchRunsItsStepsInOrderAndIgnoresLoadsMeanwhile) {
    // The first load is under way when the next two are asked for, so Weather must leave no note.
    // Clearing `updated` shows whether a scene's Update still runs during the switch.
    RunLua(R"(
        levels:LoadLevel("Map.scene", {"Common/Tree.prefab"}, true, function(asset) note("asset", asset.name) end)
        levels:LoadLevel("Weather.scene", nil, true, nil)
        levels:LoadAddLevel("Weather.scene")
        updated = nil)");
    Step();
    EXPECT_TRUE(RunLua("return updated").IsAbsent());
    Settle();
    // The old scene's Dispose comes after its objects are gone, and the new scene's Init after its
    // own are there; the asked-for asset arrives before both.
    EXPECT_THAT(TakeNotes(), ElementsAre("City BeforeDispose false up", "Map BeforeInit false down", "asset Tree",
                                         "City Dispose false down", "SCENE_CHANGE_DISPOSE", "Map Init false up",
                                         "UPLOAD_INFO 12 4"));
    EXPECT_EQ(RunLua("return updated").ToString(), "Map");
    EXPECT_TRUE(RunLua("return levels.curScene.luatable == scenes.Map").AsBool());
    EXPECT_EQ(ui::CameraManager::instance().main_camera->GetName(), "Map");

    // Loading the current scene again runs the whole order with isSame true.
    EXPECT_THAT(Switch("Map"), ElementsAre("Map BeforeDispose true up", "Map BeforeInit true up", "Map Dispose true up",
                                           "SCENE_CHANGE_DISPOSE", "Map Init true up", "UPLOAD_INFO 12 4"));
}

TEST_F(LevelManagerTest, AClosedWindowIsDisposedByTheFirstSwitchAfterItsKeepTime) {
    Open("Shop");
    Close("Shop");
    // The switch takes 0.5 seconds, less than the window's keep time of 1.
    EXPECT_THAT(Switch("Map"), Not(Contains("Shop Dispose")));
    // Now 1.5 seconds have passed, but time alone disposes of nothing; the next switch does it.
    Advance(1);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_THAT(Switch("City"), Contains("Shop Dispose"));
}

TEST_F(LevelManagerTest, AnAdditiveSceneComesAndGoesBesideTheCurrentOne) {
    // The second request for the same scene has no effect, so each hook is noted once. An additive
    // load sends neither of the two events of a switch.
    RunLua(R"(levels:LoadAddLevel("Weather.scene"); levels:LoadAddLevel("Weather.scene"))");
    Settle();
    EXPECT_THAT(TakeNotes(), ElementsAre("Weather BeforeInit false down", "Weather Init false up"));

    // Map was never added, so unloading it leaves no note.
    RunLua(R"(levels:UnLoadAddLevel("Weather.scene"); levels:UnLoadAddLevel("Map.scene"))");
    Step();
    // Dispose still finds the scene's object, which is gone by the end of the step.
    EXPECT_THAT(TakeNotes(), ElementsAre("Weather BeforeDispose false up", "Weather Dispose false up"));
    EXPECT_EQ(GameObject::Find("Weather"), nullptr);
    EXPECT_NE(GameObject::Find("City"), nullptr);
}

TEST_F(LevelManagerTest, AnAdditiveSceneThatIsUnloadedBeforeItArrivesStaysAway) {
    Levels().LoadAddLevel("Weather.scene");
    Levels().UnLoadAddLevel("Weather.scene");
    Settle();
    // Dispose runs though the scene's object never came.
    EXPECT_EQ(TakeNotes().back(), "Weather Dispose false down");
    EXPECT_EQ(GameObject::Find("Weather"), nullptr);
}

TEST_F(LevelManagerTest, ARestartDuringALoadReachesTheStartScene) {
    RunLua(R"(levels:LoadLevel("Map.scene", {"Common/Tree.prefab"}, true, function() note("late asset") end))");
    // Drops the notes made as the load began, so that only those of the restart are compared.
    TakeNotes();
    Levels().Destroy();
    // Destroy forgets the current scene and empties the registry at once.
    EXPECT_TRUE(RunLua("return levels.curSceneName == nil and levels:GetSceneByName('City.scene') == nil").AsBool());
    ui::UIManager::Instance().OnGameRestart();
    Levels().ResetLoginScene();
    Settle();
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Start");
    // Map had already become the current scene, so its hooks are the ones that run, with its
    // object never there. The callback of the broken-off load must not come: "late asset" is
    // absent.
    EXPECT_THAT(TakeNotes(), ElementsAre("Map BeforeDispose true down", "Map Dispose true down", "SCENE_CHANGE_DISPOSE",
                                         "UPLOAD_INFO 12 4"));
}

TEST_F(LevelManagerTest, TheRegistryKeepsTheFirstObjectOfANameAndSearchesByContainment) {
    // The second City is ignored in favour of the first, and an empty name is not registered.
    RunLua(R"(LuaScene(nil, "City.scene"); LuaScene(nil, ""); SceneBase("OldTown.scene"); SceneBase("Town.scene"))");
    EXPECT_TRUE(RunLua("return levels:GetSceneByName('City.scene').luatable == scenes.City").AsBool());
    EXPECT_EQ(Levels().GetSceneByName(""), nullptr);
    // "OldTown.scene" contains "Town", so it is found although a "Town.scene" is registered too.
    EXPECT_EQ(Require(std::dynamic_pointer_cast<SceneBase>(Levels().GetSceneBySimpleName("Town"))).sceneName,
              "OldTown.scene");
    // A hook that is not a function is refused when the scene is made.
    EXPECT_NE(ErrorOf("LuaScene({Update = 1}, 'Bad.scene')"), "");
}

}  // namespace
}  // namespace zorva
