/*
 * Boots the client on the sample's resources and a few short Lua scripts, and follows it through
 * the log. The constructor fills the content folder, launching packs that folder and asks for a
 * scene, and waiting steps the engine until the start line is logged again. Scripts report back by
 * printing lines with a fixed prefix, which are later gathered from the same log. Assets must
 * therefore be written before the content is packed.
 */
#include "tests/app/boot/support/ClientTest.h"

#include <algorithm>
#include <filesystem>

#include "app/boot/GameTypes.h"
#include "engine/scene/SceneManager.h"
#include "resources/TypeAB.h"
#include "scripting/host/LuaManager.h"
#include "scripting/lua/LuaState.h"
#include "tools/pack/Packer.h"

namespace zorva::testing {
namespace {

// Must match the prefix that `note` prints in the entry script, or `TakeNotes` finds nothing.
constexpr std::string_view NotePrefix = "note: ";
// Compared with whole log entries, so it must equal the text that `Main.Start` prints.
constexpr char StartLine[] = "The scripts have started";

// The helpers come before the `require`, so the test's script can use or replace them. `main`
// looks up `whenReady` when it runs and sends its event from a delayed call, after `main` has
// returned. `note` counts its arguments with `select`, so a nil among them is kept: `note("a",
// nil, 2)` logs "note: a nil 2".
constexpr std::string_view entryScript = R"(
GameFrameWork.LogManager.instance.OpenAllLog = true
bus = GameFrameWork.EventManager.instance

function note(...)
    local words = {}
    for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
    print("note: " .. table.concat(words, " "))
end
function send(name, ...) bus:SendEvent(name, nil, ArrayList({...})) end
function listen(name)
    bus:AddHandler(name, function(_, _, list)
        local words = {name}
        for i = 1, list and list.Count or 0 do words[i + 1] = list[i - 1] end
        note(unpack(words))
    end)
end

Main = {ParseJsonByCJson = cjson.decode, Start = function() print("The scripts have started") end}
Data = {BaseDataManager = {}, LoginData = {}, WaitingPanelManager = {}, languages = {English = {dataName = "en"}}}
function Data.BaseDataManager:getSingleBaseDataByAttr(_, filter) return Data.languages[filter.language] end
function Data.LoginData:SetLoginState(state) note("SetLoginState", state) end
for _, name in ipairs({"Open", "Close", "CloseAll"}) do Data.WaitingPanelManager[name] = function() end end

function whenReady(proceed) Engine.Tweens.DelayedCall(0.01, proceed) end
require "LuaScript/Test.lua"

function main()
    whenReady(function() send("START_GAME_LUA_MAIN") end)
    return Main
end
)";

}  // namespace

ClientTest::ClientTest() {
    RegisterGameTypes();
    std::filesystem::copy(SourcePath("sample/content/Resources"), content.Path() + "/Resources",
                          std::filesystem::copy_options::recursive);
    WriteAsset("LuaScript/GameLuaMain.lua", entryScript);
    WriteAsset("LuaScript/Datas/GameLuaGlobalData.lua", "function main() return Data end");
    // Gives the entry script's `require` a module to find when a test supplies none.
    WriteAsset("LuaScript/Test.lua", "return true");
    WriteAsset("GameData/language_F/en/Login.txt", "KEY,Text\nLoadingTip1,Loading\n");
}

void ClientTest::WriteAsset(std::string_view path, std::string_view bytes) const {
    content.Write(TypeAB::AddRoot(path), bytes);
}

void ClientTest::Launch(const std::string& scene) {
    Packer({.contentFolder = content.Path()}).WritePackage(package.Path());
    engine::SceneManager::LoadScene(scene);
}

void ClientTest::AwaitStart() {
    // Earlier starts stay in the log, so the line is counted, not just looked for: with one start
    // logged, this waits for the second. A start that ended before this call does not count.
    const auto starts = [this] { return std::ranges::count(logged, StartLine); };
    const auto before = starts();
    ASSERT_TRUE(StepUntil([&] { return starts() > before; })) << "The scripts did not start";
}

void ClientTest::Boot(std::string_view testScript) {
    if (!testScript.empty()) WriteAsset("LuaScript/Test.lua", testScript);
    Launch();
    AwaitStart();
}

Value ClientTest::RunLua(std::string_view source) {
    return Require(LuaManager::luaSvr).State().doString(source, "=test");
}

std::vector<std::string> ClientTest::TakeNotes() {
    std::vector<std::string> notes;
    // `notesTaken` is a position in the whole log, not a number of notes. It also moves past other
    // lines, so a second call returns just the notes logged since the first.
    for (; notesTaken < logged.size(); ++notesTaken) {
        if (logged[notesTaken].starts_with(NotePrefix)) notes.push_back(logged[notesTaken].substr(NotePrefix.size()));
    }
    return notes;
}

}  // namespace zorva::testing
