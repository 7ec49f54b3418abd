#pragma once

#include <chrono>
#include <functional>

#include "scripting/lua/LuaVar.h"
#include "scripting/lua/ScriptEnvironment.h"

namespace zorva {

class CollectorPacer;

/// A Lua VM with the standard libraries, cjson and the binding's globals, and the way scripts get into it. It belongs
/// to the thread that made it. Destroying it closes the VM, which a running script may do too.
class LuaState {
public:
    explicit LuaState(std::shared_ptr<ScriptEnvironment> environment);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// Makes the type reachable under its dotted name. Instances work without this.
    void Bind(const Type& type);
    /// Whether a script is on the stack.
    bool IsRunning() const;
    /// The script's file and line of the call into native code under way, as "path:line"; empty when there is none.
    std::string CallerLocation(int outward = 0) const;

    LuaTablePtr Globals() const;
    LuaTablePtr NewTable() const;
    /// A table that reads what it lacks from `module`, through a metatable of its own.
    LuaTablePtr NewTableWithSetMeta(const LuaTable& module) const;

    /// Source text or a compiled chunk as a function; throws ScriptError with the compiler's message.
    LuaFunctionPtr Compile(ByteSpan bytes, std::string_view chunkName) const;
    /// Gives a script's results, or nothing when it is missing or raises, which is reported. A compile error is thrown.
    std::optional<Value> TryDoFile(std::string_view path);
    Value doFile(std::string_view path) { return TryDoFile(path).value_or(Value()); }
    Value doString(std::string_view source, std::string_view chunkName = "temp buffer");
    /// Calls a global function; absent when there is none.
    Value run(std::string_view entry);

    /// `cjson.decode(json)`; throws ScriptError with its message.
    Value DecodeJson(std::string_view json) const;
    /// Has the incremental collector give back what native code has just let go of: the end of the cycle under way,
    /// which may have marked it before it was let go of, a whole cycle that may only run the finaliser of a script's
    /// object that held it, and one more that frees it. StepCollector runs them.
    void OweCycles() { cyclesOwed = 3; }
    bool IsCollectorOwed() const { return cyclesOwed > 0; }
    /// Steps of the incremental collector while cycles are owed, until `until` has passed or `isEnough` says so.
    /// The scripts' settings stay theirs: a collector that they stopped is stopped again after the steps, and the step
    /// multiplier is theirs again, or what a finaliser set meanwhile. A finaliser that raises is reported as the
    /// scripts' error, with its place, and the steps go on. Gives whether the last of the cycles owed ended.
    bool StepCollector(std::chrono::steady_clock::time_point until, const std::function<bool()>& isEnough = nullptr);
    /// The step multiplier that those steps are taken with, Lua's own, whatever the scripts set, so that a step is of
    /// the same size whoever asks.
    static constexpr int CollectorStepPercent = 200;
    /// What the VM's heap holds.
    size_t HeapBytes() const;
    /// Runs `body`, and gives what the heap grew by meanwhile. With `isCollectorHeld` that is what the body built;
    /// else less what the collector's steps that its allocations ran freed, which is no more than the body built.
    /// Holding it costs a cycle begun at the restart, which a large body's work dwarfs.
    size_t HeapGrowthOf(const std::function<void()>& body, bool isCollectorHeld);
    /// The pause that the scripts set, in percent: a cycle of the VM's own begins once the heap has grown to this share
    /// of what it held when the last cycle ended.
    int CollectorPause() const;
    /// How many cycles of the collector have ended, whether StepCollector or the scripts' allocations ran them, and
    /// what the heap held as the last of them ended. A cycle frees what was unreachable when it began.
    uint64_t CyclesEnded() const { return cycleMarks->ended; }
    size_t HeapAtCycleEnd() const { return cycleMarks->heapAtEnd; }
    /// What the finaliser that ends each cycle notes.
    struct CycleMarks {
        uint64_t ended = 0;
        size_t heapAtEnd = 0;
    };
    /// Paces the collector for the host; one for each VM.
    CollectorPacer& Pacer() { return *pacer; }

    /// The bytes of a script, or null. Those of a marked path are read once.
    BytesPtr loadFile(std::string_view path);
    static ByteSpan CleanUTF8Bom(ByteSpan bytes);
    /// Empties the byte cache, the marks and the module tables.
    static void ClearFileBuff();

    /// The paths whose bytes are to be kept. A component may mark its script before there is a VM.
    static OrderedMap<std::string, bool> cacheLuaBytes;
    /// The table that each script returned, by its path.
    static OrderedMap<std::string, LuaTablePtr> DictPathToMetaTable;

private:
    std::shared_ptr<LuaVm> vm;
    int cyclesOwed = 0;
    /// In a block of the VM's, which its finalisers may still write after this is gone.
    const CycleMarks* cycleMarks;
    std::unique_ptr<CollectorPacer> pacer;
};

/// Registers what the binding itself needs: LuaTable, LuaFunction, and the types of bytes, lists and tables.
void RegisterLuaTypes();

}  // namespace zorva
