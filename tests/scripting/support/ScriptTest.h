#pragma once

#include "scripting/host/LuaManager.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/scripting/lua/support/MemoryScripts.h"

namespace zorva::testing {

/// An engine with a running script host, whose scripts come from `scripts->sources`. A script error fails the test
/// unless it is taken with `ErrorOf` or `TakeScriptErrors`.
///
/// The main table is the Lua global `Main`, with working update lists, and the data script's table is `Data`.
/// `note(...)` records a line for `TakeNotes`.
class ScriptTest : public virtual EngineTest {
protected:
    ScriptTest();

    /// Starts the VM. A derived fixture registers its layer's types in its constructor, which runs before this.
    void SetUp() override { StartScripts(); }
    void TearDown() override;
    /// Also starts a new VM in place of the running one.
    void StartScripts();

    static Value RunLua(std::string_view source);
    /// Runs a script that is meant to fail, and gives its error.
    std::string ErrorOf(std::string_view source);
    std::vector<std::string> TakeScriptErrors() { return std::exchange(scripts->errors, {}); }
    /// The arguments of each `note` since the last call, joined by blanks.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }
    static void SetGlobal(std::string_view name, const Value& value);
    /// Makes the scripts keep a million empty tables, in a thousand of a thousand each, so that a cycle of the
    /// collector takes many frames of its steps; or as many thousands as `rows` says.
    static void KeepAMillionTables(int rows = 1000);

    std::shared_ptr<MemoryScripts> scripts = std::make_shared<MemoryScripts>();

private:
    std::vector<std::string> notes;
};

}  // namespace zorva::testing
