/*
 * Gives scripts their small native helpers and the JSON module as Lua globals, and lists the same
 * helpers for the script API reference. One constant table drives both, so a new row appears in
 * each. OpenGlobals makes a CallGlobal closure for each row, with the VM and the row's number as
 * upvalues. When a script calls it, CallGlobal finds the row again and runs its function inside
 * Guarded, on the calling thread's stack. That function returns how many results it left on top.
 */
#include "scripting/lua/Globals.h"

#include "scripting/lua/LuaFrame.h"

extern "C" int luaopen_cjson(lua_State* lua);

namespace zorva {
namespace {

/// The arguments through `tostring`, with tabs between them.
std::string JoinArguments(lua_State* lua) {
    // The count is read once, before the loop pushes anything. The global `tostring` is looked up
    // anew for each argument, so a script's replacement takes effect.
    std::string text;
    for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
        lua_getglobal(lua, "tostring");
        lua_pushvalue(lua, index);
        lua_call(lua, 1, 1);
        text += (index > 1 ? "\t" : "") + ErrorText(lua, -1);
        lua_pop(lua, 1);
    }
    return text;
}

// The log method is a template argument, so that each instance is a plain function that fits
// Global's pointer.
template <void (ScriptEnvironment::*write)(std::string_view)>
int Write(const LuaStack& stack) {
    (stack.vm.Environment().*write)(JoinArguments(stack.lua));
    return 0;
}

/// The type of a class table or of an instance.
int TypeOfArgument(const LuaStack& stack) {
    const Userdata* userdata = Userdata::At(stack.lua, 1);
    stack.Push(userdata ? userdata->type : ClassBinder::ClassAt(stack.lua, 1));
    return 1;
}

/// Whether the argument is nil or a destroyed object.
int IsNull(const LuaStack& stack) {
    Userdata* userdata = Userdata::At(stack.lua, 1);
    // A call without arguments counts as nil and gives true. `cjson.null` is neither nil nor a
    // userdata of ours, so it gives false.
    lua_pushboolean(stack.lua, userdata ? !userdata->Self() : lua_isnoneornil(stack.lua, 1));
    return 1;
}

/// A native list or table as a Lua table, for `pairs` and `ipairs`. What it holds is not converted.
int ToLuaTable(const LuaStack& stack) {
    const Value container = stack.ToValue(1);
    Table entries;
    if (container.IsTable()) {
        entries = *container.AsTable();
    } else {
        LuaFrame frame(stack, 1, 1);
        // The size before each Set gives the next key: the first item goes to 1, the second to 2,
        // as `ipairs` expects.
        for (Value& item : Convert<List>::Read(frame, 0)) entries.Set(entries.size() + 1, std::move(item));
    }
    lua_newtable(stack.lua);
    for (const auto& [key, value] : entries) {
        stack.Push(key);
        stack.Push(value);
        // Takes the key and the value off, so the new table is on top again for the next round.
        lua_rawset(stack.lua, -3);
    }
    return 1;
}

struct Global {
    const char* name;
    int (*function)(const LuaStack&);
    std::string_view call;  // As the reference of the script API shows it.
    std::string_view summary;
};

constexpr Global globals[] = {
    {"print", Write<&ScriptEnvironment::Print>, "print(...)",
     "writes its arguments to the log, with tabs between them"},
    {"printerror", Write<&ScriptEnvironment::ReportError>, "printerror(...)", "logs its arguments as an error"},
    {"warn", Write<&ScriptEnvironment::ReportWarning>, "warn(...)", "logs its arguments as a warning"},
    {"typeof", TypeOfArgument, "typeof(value)", "the `Type` of a native object or of a class table; nil for others"},
    {"isnull", IsNull, "isnull(value)", "whether the value is nil or a destroyed native object"},
    {"totable", ToLuaTable, "totable(container)",
     "a native list or table as a Lua table, for `pairs` and `ipairs`; what it holds is not converted"},
};

int CallGlobal(lua_State* lua) {
    auto& vm = *static_cast<LuaVm*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const Global& global = globals[lua_tointeger(lua, lua_upvalueindex(2))];
    return Guarded(
        lua,
        [&] {
            return global.function({vm, lua});
        },
        [&] { return global.name; });
}

}  // namespace

std::vector<ScriptGlobal> ScriptGlobals() {
    std::vector<ScriptGlobal> all;
    for (const Global& global : globals) all.push_back({global.name, global.call, global.summary});
    all.insert(all.end(),
               {
                   {"cjson", "cjson.encode(value), cjson.decode(text)", "the JSON module, also `require \"cjson\"`"},
                   {"require", "require(path)",
                    "runs a script once, by its resource path (\"LuaScript/Lobby.lua\"), and gives its result"},
                   {"dofile", "dofile(path)", "runs a script by its resource path and gives its results"},
                   {"loadfile", "loadfile(path)",
                    "compiles a script by its resource path; nil and a message when there is none"},
               });
    return all;
}

void OpenGlobals(LuaVm& vm) {
    const LuaVm::Entry entry(vm);
    lua_State* lua = vm.Main();
    for (const Global& global : globals) {
        lua_pushlightuserdata(lua, &vm);
        // The row's place in the table: 0 for `print`, 5 for `totable`. CallGlobal indexes with
        // it.
        lua_pushinteger(lua, &global - globals);
        lua_pushcclosure(lua, CallGlobal, 2);
        lua_setglobal(lua, global.name);
    }

    // In Lua 5.1 this registry field is the table that scripts see as `package.loaded`.
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(lua, luaopen_cjson);
    lua_call(lua, 0, 1);
    // Both stores below pop their value, so the module is needed twice.
    lua_pushvalue(lua, -1);
    lua_setglobal(lua, "cjson");
    lua_setfield(lua, -2, "cjson");
}

}  // namespace zorva
