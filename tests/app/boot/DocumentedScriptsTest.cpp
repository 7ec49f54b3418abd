// Runs the Lua examples of the documents as they stand.

#include <gmock/gmock.h>

#include "core/files/File.h"
#include "tests/app/boot/support/ClientTest.h"
#include "tests/support/Folders.h"

namespace zorva {
namespace {

// Cuts the document at each opening fence. The first piece is the prose before the first example
// and is skipped; each other piece ends at its closing fence, or runs to its end if there is none.
std::vector<std::string> ExamplesOf(std::string_view document) {
    const std::vector<std::string> pieces = Split(File::ReadAllText(testing::SourcePath(document)), "```lua\n");
    std::vector<std::string> examples;
    for (const std::string& piece : std::span(pieces).subspan(1))
        examples.push_back(piece.substr(0, piece.find("```")));
    return examples;
}

// Keeps the old print in a local, so that the new one does not call itself. The prefix makes each
// printed line a note that TakeNotes finds.
constexpr char printAsNote[] = R"(
    local write = print
    function print(...) write("note: " .. table.concat({...}, " ")) end
)";

using DocumentedScriptsTest = testing::ClientTest;

TEST_F(DocumentedScriptsTest, TheScriptingExamplesDoWhatTheySay) {
    const std::vector<std::string> examples = ExamplesOf("docs/scripting.md");
    ASSERT_EQ(examples.size(), 3u);
    WriteAsset("LuaScript/Gate.lua", examples[1]);
    Boot(R"(
        function Main.AddUpdateFun(fn, owner) update = function() fn(owner) end end
        function Main.RemoveUpdateFun() end
    )");
    RunLua(printAsNote);

    RunLua(examples[0]);
    RunLua("GameFrameWork.EventManager.instance:SendEvent('LOGIN_COMPLETE', nil, {'Ada', 2})");
    EXPECT_THAT(TakeNotes(), ::testing::Contains("Ada 2"));

    // The object is off while the component is added, so luaPath and the Hinge child are in place
    // before it becomes active. One update must then have turned the hinge.
    RunLua(R"(
        local gate = Engine.GameObject("Gate")
        Engine.GameObject("Hinge").transform:SetParent(gate.transform)
        gate:SetActive(false)
        component = gate:AddComponent(LuaItems)
        component.luaPath = "LuaScript/Gate.lua"
        gate:SetActive(true)
        update()
        assert(component.luaTable.hinge.localEulerAngles.y > 0.5)
    )");

    RunLua(examples[2]);
    // At thirty frames a second this is five seconds, well past the two of the example.
    Step(150);
    EXPECT_THAT(TakeNotes(), ::testing::Contains("two seconds later"));
}

TEST_F(DocumentedScriptsTest, TheProtocolExampleRuns) {
    Boot();
    RunLua(printAsNote);
    // The loopback address keeps the example off the network. The replacement needs the exact text
    // of the document.
    RunLua(ReplaceAll(ExamplesOf("docs/protocol.md").at(0), R"("game.example", 9000)", R"("127.0.0.1", 0)"));
    // Hands over an answer as if it had come from the server: "Ada" is from its table and "mine"
    // is its sixth argument.
    RunLua(R"(
        local answer = GameFrameWork.Instruction(1, 1, {result = 0, name = "Ada"}, "1", 0, "mine", true, -1, "")
        GameFrameWork.AppFrame.instance:SendSocketInstruction(answer)
    )");
    EXPECT_THAT(TakeNotes(), ::testing::Contains("Ada mine"));
}

}  // namespace
}  // namespace zorva
