/*
 * Checks how data crosses between Lua tables, JSON and native tables and lists through
 * LuaSamePropertyObjectUtil. The cases cover a round trip, native objects inside containers, a nil
 * origin and data that contains itself. Globals set by one step of a test are read by its later
 * scripts, so the order of the calls matters.
 */
#include <gmock/gmock.h>

#include "core/convert/SamePropertyObjectUtil.h"
#include "core/log/LogVO.h"
#include "scripting/components/LuaSamePropertyObjectUtil.h"
#include "tests/scripting/support/ScriptTest.h"

namespace zorva {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ConversionTest = testing::ScriptTest;

TEST_F(ConversionTest, ANestedTableBecomesJsonAndComesBack) {
    // The plain table path becomes an object with the keys "1" and "2", while the ArrayList
    // becomes a JSON array.
    const LuaTablePtr request =
        AsLuaTable(RunLua("return {unit = {id = 2^40, speed = 3.5, path = {10, 20}, tags = ArrayList({'a', 1})}}"));
    const JSONNode unit =
        JSON::Parse(ObjectToJsonString(LuaSamePropertyObjectUtil::CopyLuaTableToObj(request.get())))["unit"];
    EXPECT_EQ(unit["path"].ToString(), R"({"1":10,"2":20})");
    EXPECT_EQ(unit["tags"].ToString(), R"(["a",1])");

    // 2^40 = 1099511627776 and 3.5 come back as strings, the small integers as numbers.
    SetGlobal("unit", LuaSamePropertyObjectUtil::CopyJsonToLuaTable(unit));
    RunLua(
        "assert(unit.id == '1099511627776' and unit.speed == '3.5' and unit.path['2'] == 20 and unit.tags.content[2] "
        "== 1)");
}

TEST_F(ConversionTest, AnObjectStaysNativeInATableAndBecomesATableInAList) {
    const auto record = std::make_shared<LogVO>();
    // The int64 5 reaches Lua as the string "5", the int 5 as a number. The null leaves a gap, so
    // 5 stays at index 3.
    const TablePtr native = MakeTable({{1, int64_t{5}}, {"record", record}, {"list", MakeList({record, nullptr, 5})}});
    SetGlobal("t", LuaSamePropertyObjectUtil::CopyObjToLuaTable(native));
    RunLua(R"(
        local list = t.list.content
        assert(t["1"] == "5" and type(t.record) == "userdata")
        assert(type(list[1]) == "table" and list[1].logType == "NORMAL" and list[2] == nil and list[3] == 5)
    )");
}

TEST_F(ConversionTest, AMissingOriginIsLoggedAndGivesNil) {
    for (const char* operation : {"CopyJsonToLuaTable", "CopyObjToLuaTable", "CopyHashtableToLuaTable",
                                  "CopyArrayListToLuaTable", "CopyClassToLuaTable"}) {
        EXPECT_TRUE(
            RunLua(fmt::format("return GameFrameWork.LuaSamePropertyObjectUtil.{}(nil)", operation)).IsAbsent());
        // TakeErrors empties the log in each turn, so exactly one message, naming its own
        // operation, must come per call.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr(fmt::format("LuaSamePropertyObjectUtil.{}()中origin没有实例化", operation))));
    }
    EXPECT_TRUE(RunLua("return GameFrameWork.LuaSamePropertyObjectUtil.CopyLuaTableToObj(nil)").IsAbsent());
}

TEST_F(ConversionTest, DataThatContainsItselfRaises) {
    RunLua("Util = GameFrameWork.LuaSamePropertyObjectUtil");
    EXPECT_THAT(ErrorOf("local t = {}; t.a, t.b = t, t; Util.CopyLuaTableToObj(t)"), HasSubstr("CopyLuaTableToObj"));
    EXPECT_THAT(ErrorOf("list = ArrayList(); list:Add(list); Util.CopyObjToLuaTable(list)"),
                HasSubstr("CopyObjToLuaTable"));
    // The list holds itself; emptying it breaks the ring.
    RunLua("list:Clear()");
}

}  // namespace
}  // namespace zorva
