/*
 * Lua-backed components are spawned from inline scripts, and the tests check which hooks and Main
 * functions they call, in what order and with how many arguments. Scripts and the stubs for Main
 * both write to one list of notes, which TakeNotes empties, so each check sees what happened since
 * the last one.
 */
#include <gmock/gmock.h>

#include "scripting/components/LuaItems.h"
#include "scripting/components/RiddleLuaComponent.h"
#include "tests/scripting/support/ScriptTest.h"

namespace zorva {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LuaComponentTest : public testing::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // A note holds the name and the argument count. The stubs count every argument, while the
        // functions that `noting` adds leave out self: "Awake 1" means one argument after self.
        RunLua(R"(
            for _, name in ipairs({"AddUpdateFun", "RemoveUpdateFun", "AddFixedUpdateFun", "RemoveFixedUpdateFun"}) do
                Main[name] = function(...) note(name, select("#", ...)) end
            end
            function noting(script, ...)
                for _, name in ipairs({...}) do script[name] = function(self, ...) note(name, select("#", ...)) end end
                return script
            end
        )");
        // Must follow the replacement above, so that the functions cached are the stubs.
        LuaManager::CacheMainFunctions();
    }

    template <class T>
    T* SpawnWith(std::string source, const std::string& path = "Item.lua") {
        scripts->sources.Set(path, std::move(source));
        // The object stays inactive until luaPath is set, because activating it is what loads the
        // script and runs Awake and OnEnable.
        engine::GameObject* object = engine::GameObject::Create();
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        component->luaPath = path;
        object->SetActive(true);
        return component;
    }
};

TEST_F(LuaComponentTest, HooksRunInOrderOverEnableDisableAndDestroy) {
    auto* item = SpawnWith<LuaItems>(
        R"(return noting({}, "Awake", "StartItem", "OnEnable", "OnDisable", "OnDestroy", "Update", "FixedUpdate"))");
    // StartItem waits for the first frame; the other notes come from activation.
    Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("Awake 1", "OnEnable 1", "AddUpdateFun 2", "AddFixedUpdateFun 2", "StartItem 1"));

    engine::DestroyImmediate(item);
    // Disabling removes with one argument, and destruction removes again with two.
    EXPECT_THAT(TakeNotes(), ElementsAre("RemoveUpdateFun 1", "RemoveFixedUpdateFun 1", "OnDisable 1",
                                         "RemoveUpdateFun 2", "RemoveFixedUpdateFun 2", "OnDestroy 0"));
    EXPECT_FALSE(item->luaTable());
}

TEST_F(LuaComponentTest, ObjectsShareTheModuleButNotTheirTablesAndAnErrorStopsNothing) {
    const std::string source = R"(note("load"); return {
        count = 0,
        Awake = function(self) self.count = self.count + 1; error("oops") end,
        OnEnable = function(self) note(self.count) end,
    })";
    SpawnWith<LuaItems>(source);
    SpawnWith<LuaItems>(source);
    // One "load" for two items shows that the chunk ran once for the path. A shared table would
    // have given "1", "2".
    EXPECT_THAT(TakeNotes(), ElementsAre("load", "1", "1"));
    const auto traced = AllOf(HasSubstr("Item.lua:3: oops"), HasSubstr("stack traceback"));
    EXPECT_THAT(TakeScriptErrors(), ElementsAre(traced, traced));
}

TEST_F(LuaComponentTest, AComponentThatEndsItselfInOnEnableIsNotListed) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"item.enabled = false", {"RemoveUpdateFun 1"}},
        {"Engine.Object.DestroyImmediate(item)", {"RemoveUpdateFun 1", "RemoveUpdateFun 2"}},
    };
    for (const auto& [ending, removals] : cases) {
        // The ending doubles as the path, so the second case does not get the module loaded for
        // the first.
        auto* item = SpawnWith<LuaItems>(
            fmt::format("return {{Update = print, OnEnable = function(self, item) {} end}}", ending), ending);
        EXPECT_THAT(TakeNotes(), ::testing::ElementsAreArray(removals)) << ending;
        EXPECT_FALSE(RunLua("return next(Main.updates)").ToBool()) << ending;
        engine::DestroyImmediate(item);
        // Drops the notes of the destruction, which would otherwise count in the next case.
        TakeNotes();
    }
}

TEST_F(LuaComponentTest, AComponentOutlivesItsVmInSilence) {
    auto* item = SpawnWith<LuaItems>(R"(return noting({}, "OnDisable", "OnDestroy", "Update", "TweenMessageEvent"))");
    // Replaces the VM that the item's table belongs to.
    StartScripts();
    TakeNotes();
    item->TweenMessageEvent("late");
    engine::DestroyImmediate(item);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(LuaComponentTest, TheRiddleComponentStepsItselfAndForwardsPhysicsMessages) {
    auto* riddle = SpawnWith<RiddleLuaComponent>(
        R"(function main() return noting({}, "FixedUpdate", "OnJointBreak", "OnParticleTrigger") end)");
    riddle->SendMessage("OnJointBreak", 2.5f);
    riddle->SendMessage("OnParticleTrigger");
    riddle->SendMessage("OnTriggerEnter", riddle);
    // The script has no OnTriggerEnter, so that message leaves no note. Nor is there an
    // AddFixedUpdateFun: this component does not register with Main.
    EXPECT_THAT(TakeNotes(), ElementsAre("OnJointBreak 1", "OnParticleTrigger 0"));
    Step(2);
    // Each alone would pass on an empty list.
    EXPECT_THAT(TakeNotes(), AllOf(::testing::Not(IsEmpty()), ::testing::Each("FixedUpdate 1")));
}

}  // namespace
}  // namespace zorva
