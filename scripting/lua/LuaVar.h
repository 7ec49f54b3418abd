#pragma once

#include <functional>

#include "base/Callback.h"

struct lua_State;

// References to Lua values. They are shared objects, equal as Values when they refer to the same Lua value. A holder
// lets go by dropping its pointer, on any thread; every other use is for the main thread.
namespace zorva {

class LuaFunction;
class LuaTable;
class LuaVm;

using LuaFunctionPtr = std::shared_ptr<LuaFunction>;
using LuaTablePtr = std::shared_ptr<LuaTable>;

/// Keeps a Lua value alive. Once its VM has closed it is inert, and reaches any other VM as nil.
class LuaVar {
public:
    LuaVar(LuaVm& vm, lua_State* lua, int index);
    LuaVar(const LuaVar&) = delete;
    LuaVar& operator=(const LuaVar&) = delete;
    virtual ~LuaVar();

    /// Whether its VM is still open.
    bool IsAlive() const;
    void Push(const LuaVm& target, lua_State* lua) const;

protected:
    /// The value's address, which a closed VM's successor may use again.
    const void* Address() const { return IsAlive() ? address : this; }

    const std::shared_ptr<LuaVm> vm;

private:
    const void* address;
    int reference;
};

/// A Lua table. Reads and writes honour its metatable, and throw ScriptError when that raises. Numbers read as doubles.
/// When inert it reads as empty and ignores writes.
class LuaTable final : public Object, public LuaVar {
public:
    using LuaVar::LuaVar;

    Value Get(const Value& key) const;
    /// Null when the key is absent; throws CastError when it holds something else.
    LuaFunctionPtr GetFunction(std::string_view key) const;
    LuaTablePtr GetTable(std::string_view key) const;
    void Set(const Value& key, const Value& value);
    int Length() const;
    /// A copy of its own entries, in Lua's order. Tables inside stay references.
    Table Entries() const;

    const void* Identity() const override { return Address(); }
};

/// A Lua function; also a Callback. A call gives absent for no result, the one result, or a list of several. When the
/// script raises, the error is reported with its traceback and the call gives absent. Calling an inert one throws.
class LuaFunction final : public Callable, public LuaVar {
public:
    using LuaVar::LuaVar;

    /// Pushes each argument straight onto the Lua stack, without allocating. A null pointer is nil.
    template <class... Natives>
    Value call(const Natives&... natives) const {
        auto push = [&]([[maybe_unused]] Frame& frame) { (PushNative(frame, natives), ...); };
        return Run(std::ref(push)).value_or(Value());
    }
    /// Calls with `self`, then the items of `arguments` if there are any.
    Value CallMethod(const LuaTablePtr& self, const ListPtr& arguments) const;
    Value Call(Arguments arguments) override;
    /// Calls without arguments; nothing when the script raised.
    std::optional<Value> TryCall() const;

    const void* Identity() const override { return Address(); }

private:
    friend class LuaThread;

    template <class T>
    static void PushNative(Frame& frame, const T& native) {
        if constexpr (std::is_null_pointer_v<T>) {
            frame.PushValue({});
        } else if constexpr (std::is_array_v<T>) {
            frame.PushText(native);
        } else {
            Convert<T>::Push(frame, native);
        }
    }

    std::optional<Value> Run(const std::function<void(Frame&)>& pushArguments) const;
};

/// A Lua coroutine.
class LuaThread final : public Object, public LuaVar {
public:
    LuaThread(LuaVm& vm, lua_State* lua, int index);

    /// A coroutine that runs `function` at its first Resume.
    static std::shared_ptr<LuaThread> Create(const LuaFunction& function);

    /// Gives what it yields, as a call gives its results. Gives nothing when it has returned, is inert, or has failed,
    /// which is reported.
    std::optional<Value> Resume(const List& arguments = {});

    const void* Identity() const override { return Address(); }

private:
    lua_State* thread;
};

/// A Lua value that native code can only hand back, such as a file or a library's userdata.
class LuaOpaque final : public Object, public LuaVar {
public:
    using LuaVar::LuaVar;

    const void* Identity() const override { return Address(); }
};

/// The table or the function that a value holds; null when it is absent. Throws CastError for anything else.
inline LuaTablePtr AsLuaTable(const Value& value) {
    return SharedFrom(value.As<LuaTable>());
}
inline LuaFunctionPtr AsLuaFunction(const Value& value) {
    return SharedFrom(value.As<LuaFunction>());
}

}  // namespace zorva
