/*
 * Turns the name that a script gives to `require`, `dofile` or `loadfile` into a compiled chunk on
 * the Lua stack. OpenScriptLoader installs a closure for each with the VM as its upvalue, and they
 * all go through PushModule, which takes the bytes from LoadScriptBytes and hands them to
 * PushChunk. The byte map is one for the process, so VMs share it.
 */
#include "scripting/lua/ScriptLoader.h"

#include "scripting/lua/LuaState.h"

namespace zorva {
namespace {

OrderedMap<std::string, BytesPtr> _bytesFilePathMap;

/// Pushes the chunk of the module that the first argument names; false when there is no such script.
bool PushModule(lua_State* lua) {
    ScriptEnvironment& environment = static_cast<LuaVm*>(lua_touserdata(lua, lua_upvalueindex(1)))->Environment();
    const std::string name = luaL_checkstring(lua, 1);
    const auto load = [&] {
        const BytesPtr bytes = LoadScriptBytes(environment, name);
        // Null bytes end here with false and nothing pushed; only bytes that do not compile go on
        // to the report and the throw.
        if (!bytes || PushChunk(lua, *bytes, "@" + name)) return bytes != nullptr;
        const std::string message = ErrorText(lua, -1);
        environment.ReportBadModule(name, message);
        throw ScriptError(message);
    };
    return Guarded(lua, load, [&] { return "Can't load " + name; });
}

int SearchModule(lua_State* lua) {
    // Returning no value makes `require` go on to the next loader.
    return PushModule(lua) ? 1 : 0;
}

int LoadFile(lua_State* lua) {
    if (PushModule(lua)) return 1;
    lua_pushnil(lua);
    lua_pushfstring(lua, "Can't find %s", lua_tostring(lua, 1));
    return 2;
}

int DoFile(lua_State* lua) {
    // With only the name below the results, a chunk that returns three values leaves the top at 4,
    // and 4 - 1 is their count.
    lua_settop(lua, 1);
    if (!PushModule(lua)) return luaL_error(lua, "Can't find %s", lua_tostring(lua, 1));
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua) - 1;
}

void PushLoader(LuaVm& vm, lua_CFunction function) {
    lua_pushlightuserdata(vm.Main(), &vm);
    lua_pushcclosure(vm.Main(), function, 1);
}

}  // namespace

BytesPtr LoadScriptBytes(ScriptEnvironment& environment, std::string_view path) {
    if (const BytesPtr* cached = _bytesFilePathMap.Find(path)) return *cached;
    BytesPtr bytes = environment.ReadScript(path);
    // A null is kept too, so a listed path that was missing stays missing until ClearScriptBytes.
    if (LuaState::cacheLuaBytes.Contains(path)) _bytesFilePathMap[path] = bytes;
    return bytes;
}

void ClearScriptBytes() {
    _bytesFilePathMap.Clear();
}

bool PushChunk(lua_State* lua, ByteSpan bytes, std::string_view chunkName) {
    const std::string_view chunk = AsText(LuaState::CleanUTF8Bom(bytes));
    return luaL_loadbuffer(lua, chunk.data(), chunk.size(), std::string(chunkName).c_str()) == LUA_OK;
}

void OpenScriptLoader(LuaVm& vm) {
    const LuaVm::Entry entry(vm);
    lua_State* lua = vm.Main();
    PushLoader(vm, LoadFile);
    lua_setglobal(lua, "loadfile");
    PushLoader(vm, DoFile);
    lua_setglobal(lua, "dofile");

    constexpr int afterPreloaded = 2;
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    // From the end down, so that no loader is overwritten before it has moved: of four, 4 goes to
    // 5, 3 to 4 and 2 to 3.
    for (int at = static_cast<int>(lua_objlen(lua, -1)); at >= afterPreloaded; --at) {
        lua_rawgeti(lua, -1, at);
        lua_rawseti(lua, -2, at + 1);
    }
    PushLoader(vm, SearchModule);
    lua_rawseti(lua, -2, afterPreloaded);
}

}  // namespace zorva
