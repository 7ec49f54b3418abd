#include "scripting/lua/ScriptWatchdog.h"

#include <fmt/format.h>

#include <algorithm>
#include <lua.hpp>
#include <string>

#include "scripting/lua/LuaVm.h"

namespace zorva {
namespace {

std::atomic<ScriptWatchdog::QuitCheck> quitCheck = nullptr;

// The registry key under which the hook finds its watchdog: the hook is the VM's, whichever coroutine runs.
const char hookKey = 0;

ScriptWatchdog::Clock::rep Now() {
    return ScriptWatchdog::Clock::now().time_since_epoch().count();
}

std::string WhereRunning(lua_State* lua, lua_Debug* frame) {
    const std::string place = lua_getinfo(lua, "Sl", frame) ? PlaceOf(*frame) : "";
    return place.empty() ? "?" : place;
}

}  // namespace

std::atomic<ScriptWatchdog::Clock::duration> ScriptWatchdog::stuckLimit{DefaultStuckLimit};

void ScriptWatchdog::SetQuitCheck(QuitCheck check) {
    quitCheck = check;
}

ScriptWatchdog::ScriptWatchdog(lua_State* main, ScriptEnvironment& environment) : main(main), environment(environment) {
    lua_pushlightuserdata(main, const_cast<char*>(&hookKey));
    lua_pushlightuserdata(main, this);
    lua_rawset(main, LUA_REGISTRYINDEX);
    watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

ScriptWatchdog::~ScriptWatchdog() {
    Stop();
}

void ScriptWatchdog::Stop() {
    {
        const std::lock_guard lock(hookLock);
        isStopped = true;
    }
    watcher.request_stop();
    if (watcher.joinable()) watcher.join();
}

void ScriptWatchdog::Entered() {
    enteredAt = Now();
    running = ++entries;
}

void ScriptWatchdog::Left() {
    running = 0;
}

void ScriptWatchdog::Watch(const std::stop_token& stop) {
    std::unique_lock lock(hookLock);
    while (!isStopped) {
        const Clock::duration limit = stuckLimit.load();
        const auto poll =
            std::clamp<Clock::duration>(limit / 10, std::chrono::milliseconds(5), std::chrono::milliseconds(100));
        if (wakeUp.wait_for(lock, stop, poll, [&] { return isStopped; })) break;

        const uint64_t entry = running;
        if (entry == 0) continue;
        const QuitCheck check = quitCheck;
        const bool quitting = check && check();
        const Clock::rep allowed = (quitting ? std::min<Clock::duration>(limit, QuittingLimit) : limit).count();
        const bool isAgain = entry == breakingInto;
        if (isAgain && isQuitting) continue;  // The hook stays set until the entry is over.
        // A script that caught the error gets as long again before the next.
        const Clock::rep ran = Now() - enteredAt;
        if (ran < (isAgain ? ranFor + allowed : allowed) || running != entry) continue;

        timesBrokenInto = isAgain ? timesBrokenInto + 1 : 1;
        ranFor = ran;
        isQuitting = quitting;
        breakingInto = entry;
        lua_sethook(main, Hook, LUA_MASKCOUNT, 1);
    }
}

void ScriptWatchdog::Hook(lua_State* lua, lua_Debug* frame) {
    lua_pushlightuserdata(lua, const_cast<char*>(&hookKey));
    lua_rawget(lua, LUA_REGISTRYINDEX);
    auto* watchdog = static_cast<ScriptWatchdog*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    if (watchdog) watchdog->BreakIn(lua, frame);
}

void ScriptWatchdog::BreakIn(lua_State* lua, lua_Debug* frame) {
    const uint64_t entry = breakingInto;
    const bool quitting = isQuitting;
    if (entry != running || !quitting) {
        const std::lock_guard lock(hookLock);
        if (breakingInto == entry) lua_sethook(lua, nullptr, 0, 0);
    }
    if (entry != running) return;

    {
        const std::string where = WhereRunning(lua, frame);
        const std::string message =
            quitting ? fmt::format("{}: the script was stopped, as the client is quitting", where)
                     : fmt::format("{}: the script was stopped after {:g} s without returning to the frame", where,
                                   std::chrono::duration<double>(stuckLimit.load()).count());
        // A script that caught the error before goes on as if it had not come: it is said here, or never.
        if (!quitting && timesBrokenInto > 1) {
            luaL_traceback(lua, lua, message.c_str(), 0);
            environment.ReportError(lua_tostring(lua, -1));
            lua_pop(lua, 1);
        }
        lua_pushlstring(lua, message.data(), message.size());
    }
    lua_error(lua);
}

}  // namespace zorva
