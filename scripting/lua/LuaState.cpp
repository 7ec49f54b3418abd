#include "scripting/lua/LuaState.h"

#include "scripting/lua/Globals.h"
#include "scripting/lua/LuaStack.h"
#include "scripting/lua/ScriptLoader.h"

namespace zorva {

namespace {

void ArmCycleCount(lua_State* lua, int count);

/// The finaliser of an object that nothing holds, so that the collector finalises one at the end of each cycle: it
/// counts the cycle, and makes the next.
int CountCycle(lua_State* lua) {
    ++*static_cast<uint64_t*>(lua_touserdata(lua, lua_upvalueindex(1)));
    ArmCycleCount(lua, lua_upvalueindex(1));
    return 0;
}

/// With the count at `count` on the stack.
void ArmCycleCount(lua_State* lua, int count) {
    lua_pushvalue(lua, count);
    lua_newuserdata(lua, 0);
    lua_createtable(lua, 0, 1);
    lua_pushvalue(lua, -3);
    lua_pushcclosure(lua, CountCycle, 1);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    lua_pop(lua, 2);
}

}  // namespace

OrderedMap<std::string, bool> LuaState::cacheLuaBytes;
OrderedMap<std::string, LuaTablePtr> LuaState::DictPathToMetaTable;

LuaState::LuaState(std::shared_ptr<ScriptEnvironment> environment)
    : vm(std::make_shared<LuaVm>(std::move(environment))) {
    RegisterLuaTypes();
    OpenGlobals(*vm);
    OpenScriptLoader(*vm);
    vm->Enter([&](const LuaVm::Entry&) {
        lua_State* lua = vm->Main();
        auto* count = static_cast<uint64_t*>(lua_newuserdata(lua, sizeof(uint64_t)));
        *count = 0;
        cyclesEnded = count;
        vm->Retain(lua, -1);  // Until the VM closes.
        ArmCycleCount(lua, lua_gettop(lua));
    });
}

LuaState::~LuaState() {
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
        if (!PushChunk(vm->Main(), bytes, chunkName)) throw ScriptError(ErrorText(vm->Main(), -1));
        return std::make_shared<LuaFunction>(*vm, vm->Main(), -1);
    });
}

std::optional<Value> LuaState::TryDoFile(std::string_view path) {
    if (const BytesPtr bytes = loadFile(path)) return Compile(*bytes, fmt::format("@{}", path))->TryCall();
    vm->Environment().ReportError(fmt::format("Can't find {0}", path));
    return std::nullopt;
}

Value LuaState::doString(std::string_view source, std::string_view chunkName) {
    return Compile(AsBytes(source), chunkName)->call();
}

Value LuaState::run(std::string_view entry) {
    const Value global = Globals()->Get(entry);
    const auto* function = global.TryAs<LuaFunction>();
    return function ? function->call() : Value();
}

Value LuaState::DecodeJson(std::string_view json) const {
    LuaVm& running = *vm;  // A script's own "decode" may destroy this state; the entry keeps the VM.
    return running.Enter([&](const LuaVm::Entry&) {
        lua_State* lua = running.Main();
        lua_pushvalue(lua, LUA_GLOBALSINDEX);
        for (const char* key : {"cjson", "decode"}) {
            lua_pushstring(lua, key);
            running.GetTable();
        }
        lua_pushlstring(lua, json.data(), json.size());
        if (lua_pcall(lua, 1, 1, 0) != LUA_OK) throw ScriptError(ErrorText(lua, -1));
        return LuaStack(running).ToValue(-1);
    });
}

LuaState::Steps LuaState::StepCollector(std::chrono::steady_clock::time_point until) {
    Steps steps;
    if (cyclesOwed == 0) return steps;
    vm->Enter([&](const LuaVm::Entry&) {
        lua_State* lua = vm->Main();
        // The multiplier that a script may have set is its own pace, and is given back.
        const struct Multiplier {
            ~Multiplier() { lua_gc(lua, LUA_GCSETSTEPMUL, scripts); }
            lua_State* lua;
            int scripts;
        } multiplier{lua, lua_gc(lua, LUA_GCSETSTEPMUL, CollectorStepPercent)};
        // In the LuaJIT that the client links, a step of LUA_GCSTEP 0 is one step of StepWork, or less where it ends
        // a cycle, which it says (BindingTest holds it to that). Where the scripts' allocations have left the VM a
        // debt it pays some of it too, which is not counted: the count is of what was surely done.
        do {
            steps.work += StepWork;
            if (lua_gc(lua, LUA_GCSTEP, 0) == 1) --cyclesOwed;
        } while (cyclesOwed > 0 && std::chrono::steady_clock::now() < until);
    });
    steps.isOwedEnded = cyclesOwed == 0;
    return steps;
}

size_t LuaState::HeapBytes() const {
    lua_State* lua = vm->Main();
    return (static_cast<size_t>(lua_gc(lua, LUA_GCCOUNT, 0)) << 10) + static_cast<size_t>(lua_gc(lua, LUA_GCCOUNTB, 0));
}

BytesPtr LuaState::loadFile(std::string_view path) {
    return LoadScriptBytes(vm->Environment(), path);
}

ByteSpan LuaState::CleanUTF8Bom(ByteSpan bytes) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return AsText(bytes).starts_with(mark) ? bytes.subspan(mark.size()) : bytes;
}

void LuaState::ClearFileBuff() {
    ClearScriptBytes();
    cacheLuaBytes.Clear();
    DictPathToMetaTable.Clear();
}

}  // namespace zorva
