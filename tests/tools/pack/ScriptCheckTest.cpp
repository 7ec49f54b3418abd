/*
 * Gives Lua source to two checks as plain strings and compares the full list of messages that
 * comes back, so no script file or packer run is needed. One check looks up the names in require
 * calls in a set of known scripts, the other compares the order numbers in a list of screens.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tools/pack/ScriptCheck.h"

namespace zorva {
namespace {

using ::testing::ElementsAreArray;

TEST(ScriptCheck, NamesEachLiteralRequireOfAScriptThatIsNotThere) {
    const std::set<std::string> scripts = {"LuaScript/Net/Answer.lua", "LuaScript/Common/Events.lua"};
    // Builds the whole expected message, so a case states just the line, the name and the nearest
    // script.
    const auto missing = [](int line, std::string_view name, std::string_view nearest) {
        return fmt::format(
            "line {}: require \"{}\" names a script that no bundle holds, so the client fails as it "
            "runs the line; the nearest there is \"{}\"",
            line, name, nearest);
    };
    // A name counts in double or single quotes, with or without parentheses. A name joined from
    // pieces can't be looked up, so it gives no message, and neither does a require in a comment
    // or a longer word such as "requirement".
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"local A = require \"LuaScript/Net/Answer.lua\"\nlocal E = require('LuaScript/Common/Events.lua')\n", {}},
        {"local A = require(\"LuaScript/Net/Answr.lua\")",
         {missing(1, "LuaScript/Net/Answr.lua", "LuaScript/Net/Answer.lua")}},
        {"\nlocal E = require 'LuaScript/Common/Event.lua'",
         {missing(2, "LuaScript/Common/Event.lua", "LuaScript/Common/Events.lua")}},
        {"require(\"LuaScript/Net/\" .. name .. \".lua\")", {}},
        {"-- require \"LuaScript/Gone.lua\"\nlocal required = 1", {}},
        {"local x = requirement \"LuaScript/Gone.lua\"", {}},
    };
    // The match is exact in number and order, so an empty list demands silence.
    for (const auto& [source, faults] : cases)
        EXPECT_THAT(CheckRequires(source, scripts), ElementsAreArray(faults)) << source;
}

TEST(ScriptCheck, NamesEachScreenThatTakesTheOrderOfAnEarlierOne) {
    EXPECT_THAT(
        CheckScreenOrders("return {\n    {name = \"World\", order = 20, hidesLobby = true},\n"
                          "    {name = \"Chat\", order = 60}, {name = \"Shop\", order = 20},\n"
                          "    {name = \"Settings\", order = 90},\n}\n"),
        ElementsAreArray({"line 3: the screen \"Shop\" has the order 20 of \"World\", so the lobby places their "
                          "buttons in no fixed order"}));
}

}  // namespace
}  // namespace zorva
