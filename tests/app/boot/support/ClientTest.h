#pragma once

#include "base/Value.h"
#include "tests/engine/support/EngineTest.h"

namespace zorva::testing {

/// The whole client in this process, on packed content: the sample's start scene, start-up window and alert, and small
/// scripts that a test may replace or add to before `Launch`. A script error is a logged error, so it fails the test.
///
/// The entry script has the global `Main`, runs "LuaScript/Test.lua", and sends "START_GAME_LUA_MAIN" from a callback.
/// The data script's table is `Data`. `note(...)` records a line for `TakeNotes`, and `listen(name)` notes each event
/// of that name with its arguments.
class ClientTest : public virtual EngineTest {
protected:
    ClientTest();

    /// By its resource path.
    void WriteAsset(std::string_view path, std::string_view bytes) const;
    /// Packs the content and asks for the scene.
    void Launch(const std::string& scene = "Start");
    /// Steps until the scripts' "Start" has run once more.
    void AwaitStart();
    void Boot(std::string_view testScript = "");

    static Value RunLua(std::string_view source);
    std::vector<std::string> TakeNotes();

    TempFolder content;

private:
    size_t notesTaken = 0;
};

}  // namespace zorva::testing
