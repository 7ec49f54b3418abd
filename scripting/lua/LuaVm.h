#pragma once

#include <atomic>
#include <lua.hpp>
#include <mutex>
#include <thread>

#include "scripting/lua/ClassBinder.h"
#include "scripting/lua/ScriptEnvironment.h"
#include "scripting/lua/ScriptWatchdog.h"

// Inside the binding only: this header brings in Lua.
namespace zorva {

/// The error value at `index` as text.
std::string ErrorText(lua_State* lua, int index);
/// "path:line" of a frame that lua_getinfo has filled in with "Sl"; empty for one that runs no line, as a C function.
std::string PlaceOf(const lua_Debug& frame);
/// The place of the Lua function at `level` of the stack of `lua` or further out, skipping `outward` more of them
/// first: 1 names the line that called the innermost script function. Empty when there is none.
std::string ScriptPlace(lua_State* lua, int level, int outward = 0);

/// One Lua VM. Its LuaState closes it; references and running calls share this object, so that they can tell.
class LuaVm : public std::enable_shared_from_this<LuaVm> {
public:
    /// Spans one entry from native code into the VM. It restores the stack, and keeps the VM's memory until it ends.
    class Entry {
    public:
        explicit Entry(LuaVm& vm);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        /// The stack's height before the entry.
        int Base() const { return base; }

    private:
        std::shared_ptr<LuaVm> vm;
        int base;
    };

    /// Spans one call of a bound member. What is finalised meanwhile lasts until it ends, since it may be the call's
    /// own object or argument: a weak key still gives a script a userdata that is waiting for its finaliser.
    class NativeCall {
    public:
        /// `lua` is the thread that calls.
        NativeCall(LuaVm& vm, lua_State* lua) : vm(vm), outer(std::exchange(vm.caller, lua)) { ++vm.nativeCalls; }
        ~NativeCall() {
            vm.caller = outer;
            if (--vm.nativeCalls == 0 && !vm.finalised.empty()) List().swap(vm.finalised);
        }
        NativeCall(const NativeCall&) = delete;
        NativeCall& operator=(const NativeCall&) = delete;

    private:
        LuaVm& vm;
        lua_State* outer;
    };

    explicit LuaVm(std::shared_ptr<ScriptEnvironment> environment);

    /// Runs `body(entry)` in an Entry. With nothing of Lua below it, no protected call would catch a Lua error raised
    /// meanwhile, such as that of a script's finaliser that the collector runs while native code allocates: that
    /// becomes a ScriptError. The error lies on the stack of `lua`, or else of the main thread.
    template <class Body>
    decltype(auto) Enter(Body&& body, lua_State* lua = nullptr) {
        const Entry entry(*this);
        if (depth > 1) return body(entry);
        try {
            return body(entry);
        } catch (const std::exception&) {
            throw;
        } catch (...) {  // LuaJIT's own unwinding, which ends here.
            throw ScriptError(ErrorText(lua ? lua : main, -1));
        }
    }

    /// References are inert from now on. The memory goes at once, or when the running scripts have returned.
    void Close();
    bool IsOpen() const { return isOpen; }
    bool IsRunning() const { return depth > 0; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    lua_State* Main() const { return main; }
    /// The script's file and line from which the innermost call of a bound member came, as "path:line", or with
    /// `outward`, that of a function further out; empty when none is under way, or off the main thread.
    std::string CallerLocation(int outward = 0) const;
    ScriptEnvironment& Environment() const { return *environment; }
    ClassBinder& Classes() { return classes; }

    /// Keeps the value at `index` in the registry, until Release.
    int Retain(lua_State* lua, int index);
    /// Any thread may call this; off the main thread the release waits for the next entry.
    void Release(int reference);

    /// Lets go of what a finalised userdata held, as soon as no NativeCall is under way.
    void Discard(Value held) {
        if (nativeCalls > 0) finalised.push_back(std::move(held));
    }

    /// Pushes the weak table that gives each native reference one userdata.
    void PushUserdataCache(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, userdataCache); }
    /// Pushes the message handler that adds a traceback.
    void PushErrorHandler() const { lua_rawgeti(main, LUA_REGISTRYINDEX, errorHandler); }

    /// `table[key]` and `table[key] = value` with the operands on top of the main stack. A metamethod's error is
    /// thrown.
    void GetTable() const { CallOperation(getTable, 2, 1); }
    void SetTable() const { CallOperation(setTable, 3, 0); }

private:
    int RetainFunction(lua_CFunction function);
    void CallOperation(int operation, int operands, int results) const;
    void ReleaseDeferred();
    void FreeIfIdle();

    const std::thread::id mainThread = std::this_thread::get_id();
    const std::shared_ptr<ScriptEnvironment> environment;
    lua_State* main;
    ClassBinder classes{*this};
    std::unique_ptr<ScriptWatchdog> watchdog;
    std::atomic<bool> isOpen = true;
    int depth = 0;
    int nativeCalls = 0;
    lua_State* caller = nullptr;
    List finalised;
    int userdataCache, errorHandler, getTable, setTable;

    std::mutex deferredMutex;
    std::vector<int> deferred;
    std::atomic<bool> hasDeferred = false;
};

/// Runs the body of a C function, and raises any C++ error from it as a Lua error that starts with `describe()`.
/// Lua's own errors are no std::exception, and pass through.
template <class Body, class Describe>
int Guarded(lua_State* lua, Body&& body, Describe&& describe) {
    try {
        return body();
    } catch (const std::exception& error) {
        const std::string message = fmt::format("{}: {}", describe(), error.what());
        lua_settop(lua, 0);
        luaL_where(lua, 1);
        lua_pushlstring(lua, message.data(), message.size());
        lua_concat(lua, 2);
    }
    return lua_error(lua);
}

}  // namespace zorva
