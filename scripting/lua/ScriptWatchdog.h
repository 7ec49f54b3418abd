#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

struct lua_State;
struct lua_Debug;

namespace zorva {

class ScriptEnvironment;

/// Breaks into a script that keeps the main thread from its frame. When one entry from native code into the VM has
/// lasted `stuckLimit`, the script that runs raises an error naming its file and line, so that the call fails as any
/// failed call does and the frame goes on. Once the process is asked to quit, an entry is broken into after
/// `QuittingLimit`, and again at every step of its script until it returns, so that no script holds the quit up.
/// Owned by its LuaVm; its thread only watches the clock and asks the main thread to break in. A loop that the compiler
/// has turned into machine code runs no debug hook, so the first VM of the process also runs the compiler's sampling
/// profiler, whose checks compiled code does run: when asked, its callback, on the main thread, turns the compiler off
/// until the entry is over, so that the hook runs. Only one profiler runs per process: in another VM, a compiled loop
/// is not broken into.
class ScriptWatchdog {
public:
    using Clock = std::chrono::steady_clock;
    using QuitCheck = bool (*)();

    /// How long one entry may run before it is broken into. Tests shorten it.
    static std::atomic<Clock::duration> stuckLimit;
    static constexpr std::chrono::seconds DefaultStuckLimit{5};
    static constexpr std::chrono::seconds QuittingLimit{1};
    /// Tells whether the process has been asked to quit; any thread may call it. Null: never.
    static void SetQuitCheck(QuitCheck check);

    ScriptWatchdog(lua_State* main, ScriptEnvironment& environment);
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog&) = delete;
    ScriptWatchdog& operator=(const ScriptWatchdog&) = delete;

    /// Ends the watch; from then on the VM may close. Main thread.
    void Stop();
    /// The outermost entry begins and ends. Main thread.
    void Entered();
    void Left();

private:
    static void Hook(lua_State* lua, lua_Debug* frame);
    static void Sampled(void* data, lua_State* lua, int samples, int vmstate);
    void Watch(const std::stop_token& stop);
    /// From the hook: raises, or clears the hook when the entry that it was set for is over.
    void BreakIn(lua_State* lua, lua_Debug* frame);

    lua_State* const main;
    ScriptEnvironment& environment;

    std::atomic<uint64_t> running = 0;       ///< The outermost entry under way; 0 when none.
    std::atomic<Clock::rep> enteredAt = 0;   ///< When it began.
    std::atomic<uint64_t> breakingInto = 0;  ///< The entry that the hook is set for.
    std::atomic<bool> isQuitting = false;    ///< The hook raises at every step rather than once.
    std::atomic<int> timesBrokenInto = 0;    ///< Of `breakingInto`.
    std::atomic<Clock::rep> ranFor = 0;      ///< How long it had run when the hook was set.
    std::atomic<bool> hasLanded = false;     ///< The hook has raised since it was set.
    std::atomic<uint64_t> sampledBreak = 0;  ///< The entry that the profiler's callback is to break into.
    bool isProfiled = false;                 ///< This VM runs the process's profiler.
    bool isCompilerOff = false;              ///< By the profiler's callback, until the entry is over.
    uint64_t entries = 0;

    std::mutex hookLock;  ///< Over setting the hook, and the end of the watch.
    bool isStopped = false;
    std::condition_variable_any wakeUp;
    std::jthread watcher;
};

}  // namespace zorva
