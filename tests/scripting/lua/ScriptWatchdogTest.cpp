#include <gmock/gmock.h>

#include "scripting/lua/LuaState.h"
#include "scripting/lua/ScriptWatchdog.h"
#include "tests/scripting/lua/support/MemoryScripts.h"

namespace zorva {
namespace {

using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using namespace std::chrono_literals;

std::atomic<bool> isQuitting = false;

class ScriptWatchdogTest : public ::testing::Test {
protected:
    ScriptWatchdogTest() {
        ScriptWatchdog::stuckLimit = 200ms;
        ScriptWatchdog::SetQuitCheck([] { return isQuitting.load(); });
    }
    ~ScriptWatchdogTest() override {
        ScriptWatchdog::stuckLimit = ScriptWatchdog::DefaultStuckLimit;
        ScriptWatchdog::SetQuitCheck(nullptr);
        isQuitting = false;
    }

    std::shared_ptr<testing::MemoryScripts> scripts = std::make_shared<testing::MemoryScripts>();
    std::unique_ptr<LuaState> state = std::make_unique<LuaState>(scripts);
};

// The loops are such as the compiler would turn into machine code, which would run no hook.
TEST_F(ScriptWatchdogTest, AnEndlessLoopIsNamedAndBrokenIntoAndTheNextCallRuns) {
    // Where the loop is: the hook may come at its test or in its body.
    const std::pair<std::string_view, std::string> cases[] = {
        {"local left = 3\nwhile left > 0 do\n  left = left + 0\nend", R"(^LuaScript/Stuck\.lua:[23]: )"},
        {"local t = {}\nfor i = 1, 1e300 do t[1] = i end", R"(^LuaScript/Stuck\.lua:2: )"},
        {"local function spin() while true do end end\ncoroutine.wrap(function() spin() end)()",
         R"(LuaScript/Stuck\.lua:1: the script)"},
    };
    for (const auto& [source, where] : cases) {
        state->doString(source, "@LuaScript/Stuck.lua");
        ASSERT_THAT(scripts->errors, SizeIs(1)) << source;
        EXPECT_THAT(scripts->errors[0],
                    AllOf(ContainsRegex(where), HasSubstr("stopped after 0.2 s without returning to the frame"),
                          HasSubstr("stack traceback:")))
            << source;
        scripts->errors.clear();
        EXPECT_EQ(state->doString("local n = 0 for i = 1, 1e6 do n = n + 1 end return n"), Value(1e6));
        EXPECT_THAT(scripts->errors, IsEmpty());
    }
}

TEST_F(ScriptWatchdogTest, AScriptThatCatchesTheErrorIsNamedAgain) {
    state->Globals()->Set("limit", 3);
    const Value caught = state->doString(
        "local caught = 0\n"
        "while caught < limit do\n"
        "  if not pcall(function() while true do end end) then caught = caught + 1 end\n"
        "end\n"
        "return caught");
    EXPECT_EQ(caught, Value(3.0));
    // The first was caught before it was said; each after it is said where it is raised.
    ASSERT_THAT(scripts->errors, SizeIs(2));
    EXPECT_THAT(scripts->errors[1], AllOf(HasSubstr("temp buffer\"]:3: "), HasSubstr("stack traceback:")));
}

TEST_F(ScriptWatchdogTest, OnceTheProcessIsQuittingNoScriptHoldsItUp) {
    ScriptWatchdog::stuckLimit = 1h;
    isQuitting = true;
    state->doString("while true do pcall(function() while true do end end) end", "@LuaScript/Stubborn.lua");
    EXPECT_THAT(
        scripts->errors,
        ElementsAre(AllOf(HasSubstr("LuaScript/Stubborn.lua:1: the script was stopped, as the client is quitting"),
                          HasSubstr("stack traceback:"))));
    // What runs after it, as the scripts' part of quitting, runs.
    EXPECT_EQ(state->doString("return 1 + 1"), Value(2.0));
}

}  // namespace
}  // namespace zorva
