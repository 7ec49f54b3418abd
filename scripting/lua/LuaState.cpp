/*
 * Owns a script VM, compiles and runs source in it, and works its garbage collector in timed
 * slices. The constructor opens the globals and the loader, then arms a cycle counter, and makes
 * the pacer last. Source text is compiled to a function first and called after. For the collector,
 * cycles are owed and StepCollector works them off, while a finaliser that renews itself records
 * each cycle's end for the pacer to read.
 */
#include "scripting/lua/LuaState.h"

#include "scripting/lua/CollectorPacer.h"
#include "scripting/lua/Globals.h"
#include "scripting/lua/LuaStack.h"
#include "scripting/lua/ScriptLoader.h"

namespace zorva {

namespace {

// Declared ahead because CountCycle and ArmCycleCount refer to each other.
void ArmCycleCount(lua_State* lua, int count);

using CycleMarks = LuaState::CycleMarks;

size_t HeapOf(lua_State* lua) {
    // Lua gives the size as whole KiB and a remainder in bytes: 3 and 512 make 3584.
    return (static_cast<size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) << 10) + static_cast<size_t>(lua_gc(lua, LUA_GCCOUNTB, 0));
}

/// The finaliser of an object that nothing holds, so that the collector finalises one at the end of each cycle, once
/// it has swept: it counts the cycle and notes what the heap holds, and makes the next.
int CountCycle(lua_State* lua) {
    auto* marks = static_cast<CycleMarks*>(lua_touserdata(lua, lua_upvalueindex(1)));
    ++marks->ended;
    marks->heapAtEnd = HeapOf(lua);
    ArmCycleCount(lua, lua_upvalueindex(1));
    return 0;
}

/// With the count at `count` on the stack.
void ArmCycleCount(lua_State* lua, int count) {
    // Copied before anything else, since `count` may be a stack index or, from the finaliser, an
    // upvalue's. The copy ends up as the upvalue of the next finaliser.
    lua_pushvalue(lua, count);
    // It needs no content, as only its being collected matters. The final pop drops the last hold
    // on it.
    lua_newuserdata(lua, 0);
    lua_createtable(lua, 0, 1);
    lua_pushvalue(lua, -3);
    lua_pushcclosure(lua, CountCycle, 1);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    lua_pop(lua, 2);
}

}  // namespace

// Static, so every state shares these two maps.
OrderedMap<std::string, bool> LuaState::cacheLuaBytes;
OrderedMap<std::string, LuaTablePtr> LuaState::DictPathToMetaTable;

LuaState::LuaState(std::shared_ptr<ScriptEnvironment> environment)
    : vm(std::make_shared<LuaVm>(std::move(environment))) {
    RegisterLuaTypes();
    OpenGlobals(*vm);
    OpenScriptLoader(*vm);
    vm->Enter([&](const LuaVm::Entry&) {
        lua_State* lua = vm->Main();
        // The marks live in Lua's memory and are reached through a bare pointer, which stays good
        // only because the VM retains the userdata.
        cycleMarks = new (lua_newuserdata(lua, sizeof(CycleMarks))) CycleMarks{.heapAtEnd = HeapOf(lua)};
        vm->Retain(lua, -1);  // Until the VM closes.
        ArmCycleCount(lua, lua_gettop(lua));
    });
    // The pacer's constructor asks for the cycle count and the heap size, so the VM and the marks
    // must be there already.
    pacer = std::make_unique<CollectorPacer>(*this);
}

LuaState::~LuaState() {
    // The VM is shared, and a running entry may still hold it, so it is closed here and not left
    // to the last owner.
    vm->Close();
}

void LuaState::Bind(const Type& type) {
    vm->Classes().Bind(type);
}

bool LuaState::IsRunning() const {
    return vm->IsRunning();
}

std::string LuaState::CallerLocation(int outward) const {
    return vm->CallerLocation(outward);
}

LuaTablePtr LuaState::Globals() const {
    const LuaVm::Entry entry(*vm);
    return std::make_shared<LuaTable>(*vm, vm->Main(), LUA_GLOBALSINDEX);
}

LuaTablePtr LuaState::NewTable() const {
    return vm->Enter([&](const LuaVm::Entry&) {
        lua_newtable(vm->Main());
        return std::make_shared<LuaTable>(*vm, vm->Main(), -1);
    });
}

// What the new table lacks is read from `module`, while writes stay in the new table. If the
// module's `hp` is 10, the new table reads 10, and setting it to 5 there leaves the module's at
// 10.
LuaTablePtr LuaState::NewTableWithSetMeta(const LuaTable& module) const {
    return vm->Enter([&](const LuaVm::Entry&) {
        lua_State* lua = vm->Main();
        lua_newtable(lua);
        lua_createtable(lua, 0, 1);
        module.Push(*vm, lua);
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, -2);
        return std::make_shared<LuaTable>(*vm, lua, -1);
    });
}

LuaFunctionPtr LuaState::Compile(ByteSpan bytes, std::string_view chunkName) const {
    return vm->Enter([&](const LuaVm::Entry&) {
        // On failure the message is on top of the stack in place of the function. Nothing of the
        // chunk has run yet.
        if (!PushChunk(vm->Main(), bytes, chunkName)) throw ScriptError(ErrorText(vm->Main(), -1));
        return std::make_shared<LuaFunction>(*vm, vm->Main(), -1);
    });
}

std::optional<Value> LuaState::TryDoFile(std::string_view path) {
    // The leading "@" tells Lua that the chunk's name is a file's, so messages show the path and
    // line.
    if (const BytesPtr bytes = loadFile(path)) return Compile(*bytes, fmt::format("@{}", path))->TryCall();
    vm->Environment().ReportError(fmt::format("Can't find {0}", path));
    return std::nullopt;
}

Value LuaState::doString(std::string_view source, std::string_view chunkName) {
    return Compile(AsBytes(source), chunkName)->call();
}

Value LuaState::run(std::string_view entry) {
    // Kept in a local because `function` points to what it holds. A global that is missing or not
    // a function gives an absent value and no error.
    const Value global = Globals()->Get(entry);
    const auto* function = global.TryAs<LuaFunction>();
    return function ? function->call() : Value();
}

Value LuaState::DecodeJson(std::string_view json) const {
    LuaVm& running = *vm;  // A script's own "decode" may destroy this state; the entry keeps the VM.
    return running.Enter([&](const LuaVm::Entry&) {
        lua_State* lua = running.Main();
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        // One key a round, from the globals to the module and on to its function, looked up at
        // every call so that a script's replacement is the one that runs.
        for (const char* key : {"cjson", "decode"}) {
            lua_pushstring(lua, key);
            running.GetTable();
        }
        lua_pushlstring(lua, json.data(), json.size());
        if (lua_pcall(lua, 1, 1, 0) != LUA_OK) throw ScriptError(ErrorText(lua, -1));
        return LuaStack(running).ToValue(-1);
    });
}

// Gives true when this call worked off the last owed cycle, and false when time ran out,
// `isEnough` held first, or nothing was owed. The tests come after a step, so at least one is done
// even if `until` has passed.
bool LuaState::StepCollector(std::chrono::steady_clock::time_point until, const std::function<bool()>& isEnough) {
    if (cyclesOwed == 0) return false;
    lua_State* lua = vm->Main();
    // A step turns the collector on, and the multiplier that a script may have set is its own pace: both are given
    // back.
    const bool wasRunning = lua_gc(lua, LUA_GCISRUNNING, 0) != 0;
    const int scriptsMultiplier = lua_gc(lua, LUA_GCSETSTEPMUL, CollectorStepPercent);
    const auto isDone = [&] {
        return cyclesOwed == 0 || std::chrono::steady_clock::now() >= until || (isEnough && isEnough());
    };
    for (bool done = false; !done;) {
        try {
            vm->Enter([&](const LuaVm::Entry&) {
                do {
                    // Lua returns 1 from the step that ends a cycle. With two owed, the first such
                    // step leaves one and the second ends the loop.
                    if (lua_gc(lua, LUA_GCSTEP, 0) == 1) --cyclesOwed;
                } while (!(done = isDone()));
            });
        } catch (const ScriptError& error) {
            // A finaliser raised. The collector has moved past it, so what was done counts, and the rest goes on.
            vm->Environment().ReportError(error.what());
            // The exception skipped the loop's own test, so it is made here; otherwise a late
            // error would start another round.
            done = isDone();
        }
    }
    // Setting the multiplier returns the one in force. If scripts had 200 and a finaliser has set
    // 300 meanwhile, this call returns 300, which is then put back.
    if (const int multiplier = lua_gc(lua, LUA_GCSETSTEPMUL, scriptsMultiplier); multiplier != CollectorStepPercent)
        lua_gc(lua, LUA_GCSETSTEPMUL, multiplier);  // A finaliser's own.
    if (!wasRunning) lua_gc(lua, LUA_GCSTOP, 0);
    return cyclesOwed == 0;
}

size_t LuaState::HeapBytes() const {
    return HeapOf(vm->Main());
}

size_t LuaState::HeapGrowthOf(const std::function<void()>& body, bool isCollectorHeld) {
    lua_State* lua = vm->Main();
    const bool isHeld = isCollectorHeld && lua_gc(lua, LUA_GCISRUNNING, 0) != 0;
    // Its destructor restarts the collector even when `body` throws. A collector that was already
    // stopped stays so.
    const struct Held {
        ~Held() {
            if (isHeld) lua_gc(lua, LUA_GCRESTART, 0);
        }
        lua_State* lua;
        bool isHeld;
    } held{lua, isHeld};
    if (isHeld) lua_gc(lua, LUA_GCSTOP, 0);
    const size_t before = HeapBytes();
    body();
    const size_t after = HeapBytes();
    // From 1000 to 1600 bytes gives 600. A heap that shrank gives 0, where a plain unsigned
    // subtraction would wrap round.
    return after - std::min(after, before);
}

int LuaState::CollectorPause() const {
    lua_State* lua = vm->Main();
    // Lua 5.1 tells the pause only as the result of setting it, so it is set to 0 and put back at
    // once, with no allocation between.
    const int pause = lua_gc(lua, LUA_GCSETPAUSE, 0);
    lua_gc(lua, LUA_GCSETPAUSE, pause);
    return pause;
}

BytesPtr LuaState::loadFile(std::string_view path) {
    return LoadScriptBytes(vm->Environment(), path);
}

// The result is a view into the caller's bytes, not a copy. Input without the mark, or shorter
// than its three bytes, comes back as it is.
ByteSpan LuaState::CleanUTF8Bom(ByteSpan bytes) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return AsText(bytes).starts_with(mark) ? bytes.subspan(mark.size()) : bytes;
}

void LuaState::ClearFileBuff() {
    ClearScriptBytes();
    cacheLuaBytes.Clear();
    // Drops only this map's hold on the tables; other owners of a LuaTablePtr keep theirs.
    DictPathToMetaTable.Clear();
}

}  // namespace zorva
