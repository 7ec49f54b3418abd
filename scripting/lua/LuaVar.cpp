/*
 * Lets native code hold and use Lua values through registry references. Each use pushes the
 * referenced value back onto a Lua stack within a LuaVm::Entry, which restores the main stack's
 * height afterwards, so results are converted before the entry ends. Table access goes through the
 * VM's protected operations, function calls meet in LuaFunction::Run, and coroutines run on a
 * stack of their own. Every handle shares the LuaVm object, which is how it can tell that the VM
 * has closed.
 */
#include "scripting/lua/LuaVar.h"

#include "scripting/lua/LuaFrame.h"

namespace zorva {

// Leaves the stack as it was, since Retain references a copy of the value. The VM must already be
// owned by a shared_ptr.
LuaVar::LuaVar(LuaVm& vm, lua_State* lua, int index)
    : vm(vm.shared_from_this()), address(lua_topointer(lua, index)), reference(vm.Retain(lua, index)) {}

LuaVar::~LuaVar() {
    vm->Release(reference);
}

bool LuaVar::IsAlive() const {
    return vm->IsOpen();
}

// Pushes exactly one value either way, so callers can count slots. In another VM's registry the
// same number would name an unrelated value, hence the nil. `lua` may be any coroutine of the VM,
// as they share one registry.
void LuaVar::Push(const LuaVm& target, lua_State* lua) const {
    if (&target == vm.get()) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, reference);
    } else {
        lua_pushnil(lua);
    }
}

Value LuaTable::Get(const Value& key) const {
    if (!IsAlive()) return {};
    return vm->Enter([&](const LuaVm::Entry&) {
        const LuaStack stack(*vm);
        Push(*vm, vm->Main());
        stack.Push(key);
        vm->GetTable();
        return stack.ToValue(-1);
    });
}

LuaFunctionPtr LuaTable::GetFunction(std::string_view key) const {
    return AsLuaFunction(Get(key));
}

LuaTablePtr LuaTable::GetTable(std::string_view key) const {
    return AsLuaTable(Get(key));
}

void LuaTable::Set(const Value& key, const Value& value) {
    if (!IsAlive()) return;
    vm->Enter([&](const LuaVm::Entry&) {
        const LuaStack stack(*vm);
        Push(*vm, vm->Main());
        stack.Push(key);
        stack.Push(value);
        vm->SetTable();
    });
}

// lua_objlen ignores a `__len` metamethod and counts the array part of the sequence only: {1, 2,
// 3} gives 3, a table with just string keys 0. It raises no Lua error, so a plain Entry is enough.
int LuaTable::Length() const {
    if (!IsAlive()) return 0;
    const LuaVm::Entry entry(*vm);
    Push(*vm, vm->Main());
    return static_cast<int>(lua_objlen(vm->Main(), -1));
}

Table LuaTable::Entries() const {
    if (!IsAlive()) return {};
    return vm->Enter([&](const LuaVm::Entry& entry) {
        Push(*vm, vm->Main());
        // An absolute index, because the walk pushes keys and values above the table, which would
        // shift a relative one.
        return LuaStack(*vm).ToTable(entry.Base() + 1);
    });
}

Value LuaFunction::CallMethod(const LuaTablePtr& self, const ListPtr& arguments) const {
    const auto push = [&](Frame& frame) {
        frame.PushValue(self);
        // By index: a push may run a script's finaliser, which may change the list.
        for (size_t index = 0; arguments && index < arguments->size(); ++index) frame.PushValue((*arguments)[index]);
    };
    return Run(push).value_or(Value());
}

Value LuaFunction::Call(Arguments arguments) {
    const auto push = [&](Frame& frame) {
        for (const Value* argument : arguments) frame.PushValue(*argument);
    };
    return Run(push).value_or(Value());
}

// Keeps apart what the other calls merge: an optional holding an absent value is a return without
// results, an empty one a call that failed.
std::optional<Value> LuaFunction::TryCall() const {
    return Run([](Frame&) {});
}

std::optional<Value> LuaFunction::Run(const std::function<void(Frame&)>& pushArguments) const {
    if (!vm->IsMainThread()) {
        vm->Environment().ReportError("Can't call lua function in bg thread");
        return std::nullopt;
    }
    if (!IsAlive()) throw StateError("Call invalid function.");

    LuaVm& running = *vm;  // The script may drop this reference; the entry keeps the VM.
    return running.Enter([&](const LuaVm::Entry& entry) -> std::optional<Value> {
        lua_State* lua = running.Main();
        // The handler sits below the function, at a fixed index. With a base of 10 it is at 11,
        // the function at 12 and the arguments from 13. lua_pcall replaces function and arguments
        // with the results, so two results lie at 12 and 13, just above the handler.
        const int handler = entry.Base() + 1;
        running.PushErrorHandler();
        Push(running, lua);
        LuaFrame frame(LuaStack(running), 0, 0);
        pushArguments(frame);

        if (lua_pcall(lua, frame.Pushed(), LUA_MULTRET, handler) == LUA_OK) {
            return LuaStack(running).ResultsAbove(handler);
        }
        running.Environment().ReportError(ErrorText(lua, -1));
        return std::nullopt;
    });
}

// `thread` is a bare pointer; the registry reference held by LuaVar keeps the coroutine from being
// collected.
LuaThread::LuaThread(LuaVm& vm, lua_State* lua, int index) : LuaVar(vm, lua, index), thread(lua_tothread(lua, index)) {}

std::shared_ptr<LuaThread> LuaThread::Create(const LuaFunction& function) {
    if (!function.IsAlive()) throw StateError("Call invalid function.");
    LuaVm& vm = *function.vm;
    return vm.Enter([&](const LuaVm::Entry&) {
        // The new thread stays on top of the main stack, where the next line references it, while
        // the function goes onto the thread's own stack. Lying there without a frame, it marks the
        // coroutine as new to Resume.
        function.Push(vm, lua_newthread(vm.Main()));
        return std::make_shared<LuaThread>(vm, vm.Main(), -1);
    });
}

std::optional<Value> LuaThread::Resume(const List& arguments) {
    if (!IsAlive()) return std::nullopt;
    const auto kept = shared_from_this();  // The script may end whatever holds this coroutine.
    const auto resume = [&](const LuaVm::Entry&) -> std::optional<Value> {
        lua_Debug running;
        // LUA_OK alone is ambiguous. A new coroutine has its function on the stack and no frame, a
        // running one has a frame, and a finished one has an empty stack. Only a new or a yielded
        // one may go on.
        const bool isNew = lua_status(thread) == LUA_OK && lua_gettop(thread) > 0 && !lua_getstack(thread, 0, &running);
        if (!isNew && lua_status(thread) != LUA_YIELD) return std::nullopt;

        const LuaStack stack(*vm, thread);
        for (const Value& argument : arguments) stack.Push(argument);
        const int status = lua_resume(thread, static_cast<int>(arguments.size()));
        if (status != LUA_OK && status != LUA_YIELD) {
            // A failed coroutine's stack is not unwound, so its frames can still be listed. The
            // text is built on the main stack, which the entry restores.
            luaL_traceback(vm->Main(), thread, ErrorText(thread, -1).c_str(), 0);
            vm->Environment().ReportError(ErrorText(vm->Main(), -1));
            return std::nullopt;
        }
        std::optional<Value> yielded;
        if (status == LUA_YIELD) yielded = stack.ResultsAbove(0);
        // Clears yielded values so that the next arguments start on an empty stack. It also keeps
        // a finished coroutine from looking new: one that returned 7 would otherwise have LUA_OK,
        // one slot and no frame, and the next Resume would try to call the 7.
        lua_settop(thread, 0);
        return yielded;
    };
    // Passing `thread` makes Enter read the message of an uncaught Lua error from the coroutine's
    // stack.
    return vm->Enter(resume, thread);
}

}  // namespace zorva
