/*
 * Runs scripts under the LuaManager with sources held in memory. The constructor supplies the two
 * files that starting up needs, StartScripts brings the manager up, and TearDown closes it and
 * fails the test for each error nobody took. RunLua and SetGlobal need StartScripts to have run,
 * as they use the manager's state.
 */
#include "tests/scripting/support/ScriptTest.h"

#include "scripting/components/ScriptComponentTypes.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/lua/ScriptWatchdog.h"

namespace zorva::testing {
namespace {

// Update functions are stored by owner, so a second one from the same owner replaces the first. In
// note, select keeps nil arguments, which are written as "nil".
constexpr std::string_view entryScript = R"(
function note(...)
    local words = {}
    for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
    record(table.concat(words, " "))
end

Main = {updates = {}, fixedUpdates = {}, ParseJsonByCJson = cjson.decode}
function Main.AddUpdateFun(fn, owner) Main.updates[owner] = fn end
function Main.RemoveUpdateFun(first, owner) Main.updates[owner or first] = nil end
function Main.AddFixedUpdateFun(fn, owner) Main.fixedUpdates[owner] = fn end
function Main.RemoveFixedUpdateFun(first, owner) Main.fixedUpdates[owner or first] = nil end
function Main.Update()
    for owner, fn in pairs(Main.updates) do fn(owner) end
end
function Main.CreatLuaArray()
    return {SetContent = function(self, content) self.content = content end}
end

function main() return Main end
)";

}  // namespace

ScriptTest::ScriptTest() {
    // Tests build heaps of hundreds of MB in one call, which takes longer than a frame may wait under the sanitizers.
    ScriptWatchdog::stuckLimit = std::chrono::minutes(10);
    RegisterScriptComponentTypes();
    scripts->sources = {
        {"LuaScript/GameLuaMain.lua", std::string(entryScript)},
        {"LuaScript/Datas/GameLuaGlobalData.lua", "Data = {}; function main() return Data end"},
    };
}

void ScriptTest::TearDown() {
    // Closed before the errors are read, so those raised while closing count as well.
    LuaManager::DestoryLua();
    ScriptWatchdog::stuckLimit = ScriptWatchdog::DefaultStuckLimit;
    EngineTest::TearDown();
    for (const std::string& error : scripts->errors) ADD_FAILURE() << "A script failed: " << error;
}

void ScriptTest::StartScripts() {
    LuaManager::InitLuaWith(scripts, nullptr);
    while (LuaManager::isInitLua) Step();
    // Set before the main script starts, so that note already works there.
    SetGlobal("record", Callback([this](std::string line) { notes.push_back(std::move(line)); }));
    LuaManager::StartMain();
    GameGlobalData::instance().initLuaData();
    LuaManager::CacheMainFunctions();
}

Value ScriptTest::RunLua(std::string_view source) {
    return Require(LuaManager::luaSvr).State().doString(source, "=test");
}

// Each row holds 1000 tables, so 1000 rows make the million. The doubled braces come out of fmt as
// single ones.
void ScriptTest::KeepAMillionTables(int rows) {
    RunLua(fmt::format(R"(
        kept = {{}}
        for row = 1, {} do
            kept[row] = {{}}
            for index = 1, 1000 do kept[row][index] = {{}} end
        end
    )",
                       rows));
}

// Taking the errors keeps TearDown from failing the test for them.
std::string ScriptTest::ErrorOf(std::string_view source) {
    RunLua(source);
    return Join(TakeScriptErrors(), "\n");
}

void ScriptTest::SetGlobal(std::string_view name, const Value& value) {
    Require(LuaManager::luaSvr).State().Globals()->Set(name, value);
}

}  // namespace zorva::testing
