#include "scripting/lua/LuaVm.h"

#include <cstdio>

namespace zorva {
namespace {

// LuaJIT does not count nested C calls, so a script that recurses through native code would overflow the C stack.
constexpr int deepestEntry = 200;
constexpr int slotsPerEntry = 32;

// A table that a dead native object refers to, as an answer does to its data, counts as live for one more cycle. At
// Lua's own 200 %, a stream of those makes every cycle longer than the last, and the heap grows without bound.
constexpr int collectorPausePercent = 150;

void* Allocate(void*, void* block, size_t, size_t size) {
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    return block ? std::realloc(block, size) : std::malloc(size);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool isSanitized = true;
#elif defined(__has_feature)
constexpr bool isSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool isSanitized = false;
#endif

// What luaL_newstate sets too: an error that nothing catches ends the process, which says why first.
int Panic(lua_State* lua) {
    fmt::print(stderr, "PANIC: unprotected error in call to Lua API ({})\n", ErrorText(lua, -1));
    std::fflush(stderr);
    return 0;
}

// With the C library's allocator rather than LuaJIT's own, which keeps every page of its heap where one live block
// remains, so that a heap that has shrunk can give its free pages back (malloc_trim). A sanitizer's allocator holds on
// to freed memory anyway, and would count the VM's blocks among native code's, so that build keeps LuaJIT's; so does a
// build of LuaJIT for 64 bits without its 64-bit collector, which takes no other.
lua_State* NewState() {
    lua_State* lua = isSanitized ? nullptr : lua_newstate(Allocate, nullptr);
    if (!lua) return luaL_newstate();
    lua_atpanic(lua, Panic);
    return lua;
}

int AddTraceback(lua_State* lua) {
    if (!lua_isstring(lua, 1)) luaL_callmeta(lua, 1, "__tostring");
    luaL_traceback(lua, lua, ErrorText(lua, -1).c_str(), 1);
    return 1;
}

}  // namespace

std::string ErrorText(lua_State* lua, int index) {
    size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return text ? std::string(text, length) : fmt::format("(the error is a {} value)", luaL_typename(lua, index));
}

LuaVm::Entry::Entry(LuaVm& entered) : vm(entered.shared_from_this()) {
    if (!vm->IsOpen()) throw StateError("The Lua state is closed");
    if (!vm->IsMainThread()) throw StateError("Lua is used on the main thread only");
    if (vm->depth >= deepestEntry || !lua_checkstack(vm->main, slotsPerEntry)) {
        throw StateError("Calls between Lua and native code are nested too deeply");
    }
    if (vm->hasDeferred) vm->ReleaseDeferred();
    base = lua_gettop(vm->main);
    if (vm->depth++ == 0) vm->watchdog->Entered();
}

LuaVm::Entry::~Entry() {
    lua_settop(vm->main, base);
    if (--vm->depth == 0) vm->watchdog->Left();
    if (!vm->IsOpen()) vm->FreeIfIdle();
}

LuaVm::LuaVm(std::shared_ptr<ScriptEnvironment> environment) : environment(std::move(environment)), main(NewState()) {
    if (!main) throw std::bad_alloc();
    luaL_openlibs(main);
    watchdog = std::make_unique<ScriptWatchdog>(main, *this->environment);
    lua_gc(main, LUA_GCSETPAUSE, collectorPausePercent);
    classes.Open(main);

    lua_newtable(main);
    lua_newtable(main);
    lua_pushliteral(main, "v");
    lua_setfield(main, -2, "__mode");
    lua_setmetatable(main, -2);
    userdataCache = luaL_ref(main, LUA_REGISTRYINDEX);

    errorHandler = RetainFunction(AddTraceback);
    getTable = RetainFunction([](lua_State* lua) { return lua_gettable(lua, 1), 1; });
    setTable = RetainFunction([](lua_State* lua) { return lua_settable(lua, 1), 0; });
}

std::string PlaceOf(const lua_Debug& frame) {
    if (frame.currentline <= 0) return "";
    const std::string_view source = frame.source ? frame.source : "";
    return fmt::format("{}:{}", source.starts_with('@') ? source.substr(1) : frame.short_src, frame.currentline);
}

std::string ScriptPlace(lua_State* lua, int level, int outward) {
    lua_Debug frame;
    for (; lua_getstack(lua, level, &frame); ++level) {
        lua_getinfo(lua, "Sl", &frame);
        if (frame.currentline <= 0) continue;  // A bound member, or another C function.
        if (outward-- == 0) return PlaceOf(frame);
    }
    return "";
}

std::string LuaVm::CallerLocation(int outward) const {
    if (!caller || !IsMainThread()) return "";
    return ScriptPlace(caller, 0, outward);
}

void LuaVm::Close() {
    if (isOpen.exchange(false)) FreeIfIdle();
}

void LuaVm::FreeIfIdle() {
    if (depth > 0) return;
    watchdog->Stop();
    lua_close(std::exchange(main, nullptr));
}

int LuaVm::Retain(lua_State* lua, int index) {
    lua_pushvalue(lua, index);
    return luaL_ref(lua, LUA_REGISTRYINDEX);
}

int LuaVm::RetainFunction(lua_CFunction function) {
    lua_pushcfunction(main, function);
    return luaL_ref(main, LUA_REGISTRYINDEX);
}

void LuaVm::Release(int reference) {
    if (!isOpen) return;
    if (IsMainThread() && lua_checkstack(main, 2)) return luaL_unref(main, LUA_REGISTRYINDEX, reference);

    const std::lock_guard lock(deferredMutex);
    deferred.push_back(reference);
    hasDeferred = true;
}

void LuaVm::ReleaseDeferred() {
    const std::lock_guard lock(deferredMutex);
    for (const int reference : deferred) luaL_unref(main, LUA_REGISTRYINDEX, reference);
    deferred.clear();
    hasDeferred = false;
}

void LuaVm::CallOperation(int operation, int operands, int results) const {
    lua_rawgeti(main, LUA_REGISTRYINDEX, operation);
    lua_insert(main, -operands - 1);
    if (lua_pcall(main, operands, results, 0) != LUA_OK) throw ScriptError(ErrorText(main, -1));
}

}  // namespace zorva
