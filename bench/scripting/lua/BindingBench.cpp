#include <lua.hpp>

#include "base/TypeBuilder.h"
#include "bench/support/Ratio.h"
#include "scripting/lua/LuaState.h"
#include "tests/scripting/lua/support/MemoryScripts.h"

namespace zorva {
namespace {

struct Counter : Object {
    static void Describe(TypeBuilder<Counter>& type) {
        type.Field("value", &Counter::value).Method("Add", &Counter::Add);
    }

    double Add(double amount) { return value += amount; }

    double value = 0;
};

std::string Loop(std::string_view statement) {
    return fmt::format("local counter = ...; for i = 1, 100000 do {} end", statement);
}

double& CheckCounter(lua_State* lua) {
    return *static_cast<double*>(luaL_checkudata(lua, 1, "Counter"));
}

int AddByHand(lua_State* lua) {
    lua_pushnumber(lua, CheckCounter(lua) += luaL_checknumber(lua, 2));
    return 1;
}

std::function<void()> HandWrittenLoop() {
    const std::shared_ptr<lua_State> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    luaL_loadstring(lua, Loop("counter:Add(1)").c_str());
    new (lua_newuserdata(lua, sizeof(double))) double();
    luaL_newmetatable(lua, "Counter");
    lua_pushcfunction(lua, AddByHand);
    lua_setfield(lua, -2, "Add");
    lua_pushvalue(lua, -1);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    return [state, lua] {
        lua_pushvalue(lua, 1);
        lua_pushvalue(lua, 2);
        lua_call(lua, 1, 0);
    };
}

double Measure(std::string_view statement) {
    Register<Counter>("Counter");
    Counter counter;
    LuaState state(std::make_shared<testing::MemoryScripts>());
    const LuaFunctionPtr loop = state.Compile(AsBytes(Loop(statement)), "loop");
    return bench::CpuRatio([&] { loop->call(&counter); }, HandWrittenLoop());
}

bench::Ratio AgainstHandWritten(std::string_view what, std::string_view statement) {
    return {fmt::format("lua: {} against a hand-written C function", what), bench::AtMost(2),
            [statement] { return Measure(statement); }};
}

const bench::Ratio call = AgainstHandWritten("method call", "counter:Add(1)");
const bench::Ratio read = AgainstHandWritten("field read", "local value = counter.value");
const bench::Ratio write = AgainstHandWritten("field write", "counter.value = i");

}  // namespace
}  // namespace zorva
