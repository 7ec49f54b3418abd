/*
 * Prepares a client whose package holds the sample's battle tables and the built battle module,
 * then loads a small Lua player. The constructor copies the tables, and SetUp packs them, starts
 * the client and runs the script, in that order, as each step uses the result of the one before.
 */
#include "tests/app/battle/support/BattleHostTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/battle/BattleHostTypes.h"
#include "resources/TypeAB.h"
#include "tools/pack/Packer.h"

namespace zorva::testing {
namespace {

// `play` reads the update data before ClearTask and keeps the ids of new objects for the next
// GetHoney round. Every 200 frames it plants at the next place: 2, 3, 4, 0, 1, and round again.
constexpr std::string_view playerScript = R"(
IL = ILToluaManager
Data.BaseDataManager = {getILOnJIT = function() return false end}

function call(id, method, ...) return IL.InvokeILMethodWithParam(method, ArrayList({...}), id) end

local OP, GUID, INIT = "1", "2", 1
local frames, guids = {}, {}

function open(id, inModule)
    GameFrameWork.LuaManager.ilRun = inModule
    IL.InvokeUseIL(function()
        local hero = Hashtable({["1"] = 2000, ["2"] = 0, ["3"] = 30000, ["4"] = 100, ["5"] = 100, ["99"] = 0})
        call(id, "InitLevelData", 1, false, false, false)
        call(id, "SetEmbattleData", Hashtable({["102"] = hero}), 7)
        call(id, "Start")
        frames[id], guids[id] = 0, {}
    end, id)
end

function play(id)
    frames[id] = frames[id] + 1
    if frames[id] % 200 == 0 then
        while #guids[id] > 0 do call(id, "GetHoney", tostring(table.remove(guids[id]))) end
        call(id, "CreatePlant", 102, "2|" .. (frames[id] / 200 + 1) % 5)
    end
    IL.Update(id)
    local commands = IL.InvokeILMethod("GetUpdateData", id)
    for index = 0, commands.Count - 1 do
        if commands[index][OP] == INIT then table.insert(guids[id], commands[index][GUID]) end
    end
    IL.InvokeILMethod("ClearTask", id)
    return IL.InvokeILMethod("CheckIsWin", id) == -1
end
)";

}  // namespace

BattleHostTest::BattleHostTest() {
    RegisterBattleHostTypes();
    const std::string tables = TypeAB::AddRoot("GameData/basedb_F");
    std::filesystem::create_directories(content.Path(tables));
    std::filesystem::copy(SourcePath("sample/content/" + tables), content.Path(tables),
                          std::filesystem::copy_options::recursive);
}

void BattleHostTest::SetUp() {
    WindowTest::SetUp();
    Packer({.contentFolder = content.Path(), .battleModule = ModulePath()}).WritePackage(package.Path());
    StartClient();
    StartPlayerScript();
}

// Each run of the script starts with empty `frames` and `guids`, so battles opened before it are
// no longer known to `play`.
void BattleHostTest::StartPlayerScript() {
    RunLua(playerScript);
}

std::string BattleHostTest::ModulePath() {
    return BuildPath("bin/TDBattle.so");
}

bool BattleHostTest::IsModuleMapped() {
    // Linux lists a mapping of an in-memory file under "memfd:" and its name, so this finds a
    // module loaded from memory, not one mapped from its path on disk.
    return Contains((std::ostringstream() << std::ifstream("/proc/self/maps").rdbuf()).str(), "memfd:TDBattle");
}

}  // namespace zorva::testing
