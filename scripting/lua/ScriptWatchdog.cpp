#include "scripting/lua/ScriptWatchdog.h"

#include <fmt/format.h>

#include <algorithm>
#include <lua.hpp>
#include <string>
#include <utility>

#include "scripting/lua/LuaVm.h"

namespace zorva {
namespace {

std::atomic<ScriptWatchdog::QuitCheck> quitCheck = nullptr;

// The one watchdog whose VM runs the profiler: LuaJIT runs one per process, and ignores a second VM's start.
std::atomic<ScriptWatchdog*> profiledWatchdog = nullptr;

// Line mode, so that compiled code checks for a sample at each line; one sample in so many milliseconds of the
// process's time costs nothing that can be measured.
constexpr const char* profilerMode = "li100";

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
    // Started here, on the main thread, and never from the watch: starting flushes the compiled code.
    ScriptWatchdog* none = nullptr;
    if (profiledWatchdog.compare_exchange_strong(none, this)) {
        luaJIT_profile_start(main, profilerMode, Sampled, this);
        isProfiled = true;
    }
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
    if (std::exchange(isProfiled, false)) {
        luaJIT_profile_stop(main);
        profiledWatchdog = nullptr;
    }
}

void ScriptWatchdog::Entered() {
    enteredAt = Now();
    running = ++entries;
}

void ScriptWatchdog::Left() {
    running = 0;
    if (std::exchange(isCompilerOff, false)) luaJIT_setmode(main, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_ON);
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
        // Nor again before the last has come, which may take the profiler a sample, unless quitting now.
        if (isAgain && !hasLanded && (isQuitting || !quitting)) continue;
        // A script that caught the error gets as long again before the next.
        const Clock::rep ran = Now() - enteredAt;
        if (ran < (isAgain ? ranFor + allowed : allowed) || running != entry) continue;

        timesBrokenInto = isAgain ? timesBrokenInto + 1 : 1;
        ranFor = ran;
        isQuitting = quitting;
        hasLanded = false;
        breakingInto = entry;
        lua_sethook(main, Hook, LUA_MASKCOUNT, 1);
        // After the hook: the callback that sees this relies on it being set.
        if (isProfiled) sampledBreak = entry;
    }
}

void ScriptWatchdog::Sampled(void* data, lua_State* lua, int /*samples*/, int /*vmstate*/) {
    auto* watchdog = static_cast<ScriptWatchdog*>(data);
    const uint64_t entry = watchdog->sampledBreak.exchange(0);
    if (entry == 0 || entry != watchdog->running) return;
    // Raising here would leave the profiler silent until a native call catches the error, and a script may catch it
    // itself. The entry goes on interpreted, where the hook, already set, raises at its next step; the compiler is
    // back once the entry is over.
    luaJIT_setmode(lua, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    watchdog->isCompilerOff = true;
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
    hasLanded = true;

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
