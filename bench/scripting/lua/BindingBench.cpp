/*
 * Runs one Lua loop against a class bound through TypeBuilder and against a userdata bound by hand
 * with the C API, and divides the times. Both loops get the counter as their only argument, so the
 * Lua text is the same and the binding makes the difference.
 */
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

// The 100,000 rounds run inside Lua, so that entering the chunk hardly counts. The statement can
// use counter and i.
std::string Loop(std::string_view statement) {
    return fmt::format("local counter = ...; for i = 1, 100000 do {} end", statement);
}

// Raises a Lua error unless argument 1 carries the "Counter" metatable, so callers can use the
// reference unchecked.
double& CheckCounter(lua_State* lua) {
    return *static_cast<double*>(luaL_checkudata(lua, 1, "Counter"));
}

int AddByHand(lua_State* lua) {
    lua_pushnumber(lua, CheckCounter(lua) += luaL_checknumber(lua, 2));
    return 1;
}

bool IsValueKey(lua_State* lua) {
    size_t length = 0;
    const char* key = luaL_checklstring(lua, 2, &length);
    return std::string_view(key, length) == "value";
}

int IndexByHand(lua_State* lua) {
    double& value = CheckCounter(lua);
    // luaL_error doesn't return: it jumps out to the nearest protected call.
    if (!IsValueKey(lua)) return luaL_error(lua, "Counter has no such member");
    lua_pushnumber(lua, value);
    return 1;
}

// Lua passes the userdata, the key and the new value as arguments 1 to 3.
int NewIndexByHand(lua_State* lua) {
    double& value = CheckCounter(lua);
    if (!IsValueKey(lua)) return luaL_error(lua, "Counter has no such field");
    value = luaL_checknumber(lua, 3);
    return 0;
}

/// The loop on a counter whose metatable a C binding would write by hand: methods in the __index table, or fields
/// through C __index and __newindex functions.
std::function<void()> HandWrittenLoop(std::string_view statement, bool hasFields) {
    // Shared, as std::function needs a copyable closure. The state closes with the last copy.
    const std::shared_ptr<lua_State> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    // The chunk stays at stack index 1 and the userdata at 2, where the closure below expects
    // them.
    luaL_loadstring(lua, Loop(statement).c_str());
    new (lua_newuserdata(lua, sizeof(double))) double();
    luaL_newmetatable(lua, "Counter");
    if (hasFields) {
        lua_pushcfunction(lua, IndexByHand);
        lua_setfield(lua, -2, "__index");
        lua_pushcfunction(lua, NewIndexByHand);
        lua_setfield(lua, -2, "__newindex");
    } else {
        lua_pushcfunction(lua, AddByHand);
        lua_setfield(lua, -2, "Add");
        // The metatable serves as its own __index, which is how counter:Add finds the function.
        lua_pushvalue(lua, -1);
        lua_setfield(lua, -2, "__index");
    }
    lua_setmetatable(lua, -2);
    return [state, lua] {
        // lua_call pops the function and its argument, so it gets copies and the stack is the same
        // after each call.
        lua_pushvalue(lua, 1);
        lua_pushvalue(lua, 2);
        lua_call(lua, 1, 0);
    };
}

double Measure(std::string_view statement, bool isField) {
    Register<Counter>("Counter");
    Counter counter;
    LuaState state(std::make_shared<testing::MemoryScripts>());
    const LuaFunctionPtr loop = state.Compile(AsBytes(Loop(statement)), "loop");
    return bench::CpuRatio([&] { loop->call(&counter); }, HandWrittenLoop(statement, isField));
}

// The measure runs later, from main, and keeps only a view of the statement: pass a string
// literal.
bench::Ratio AgainstHandWritten(std::string_view what, std::string_view statement, double bound, bool isField) {
    return {fmt::format("lua: {} against a hand-written C {}", what, isField ? "__index/__newindex" : "function"),
            bench::AtMost(bound), [statement, isField] { return Measure(statement, isField); }};
}

const bench::Ratio call = AgainstHandWritten("method call", "counter:Add(1)", 2, false);
const bench::Ratio read = AgainstHandWritten("field read", "local value = counter.value", 1.25, true);
const bench::Ratio write = AgainstHandWritten("field write", "counter.value = i", 1.25, true);

}  // namespace
}  // namespace zorva
