#pragma once

#include "scripting/lua/LuaVm.h"

namespace zorva {

/// The head of each userdata that the binding makes. A trivial struct follows it in place, and so needs no finaliser;
/// anything else follows as a Value.
struct Userdata {
    /// Null when the value at `index` is not a userdata of ours.
    static Userdata* At(lua_State* lua, int index) {
        auto* userdata = static_cast<Userdata*>(lua_touserdata(lua, index));
        return userdata && lua_objlen(lua, index) > sizeof(Userdata) && userdata->mark == &ours ? userdata : nullptr;
    }

    void* Body() { return this + 1; }
    Value& Held() { return *static_cast<Value*>(Body()); }
    /// What an Invoker takes as `self`; null when the object is destroyed.
    void* Self() { return structType ? Body() : SelfOfHeld(); }

    static inline const char ours = 0;

    const char* mark = &ours;
    const Type* type = nullptr;
    const TypeRef* structType = nullptr;  // Of a struct in place.

private:
    void* SelfOfHeld() {
        const Value& held = Held();
        if (!held.IsObject() && !held.IsCallback())
            return const_cast<void*>(held.Identity());  // A container's address.
        Object* object = held.AsObject();
        return object && type->GetKind() == Type::Kind::Struct ? static_cast<Box*>(object)->Data() : object;
    }
};

/// Moves values between native code and the stack of one Lua thread.
class LuaStack {
public:
    LuaStack(LuaVm& vm, lua_State* lua) : vm(vm), lua(lua) {}
    explicit LuaStack(LuaVm& vm) : LuaStack(vm, vm.Main()) {}

    /// Makes room for one more value and the work of pushing it.
    void Reserve() const;
    void Push(const Value& value) const;
    void PushStruct(const TypeRef& type, const void* data) const;

    Value ToValue(int index) const;
    /// Shallow copies of the Lua table at the absolute `index`.
    List ToList(int index) const;
    Table ToTable(int index) const;
    /// Absent, the one value, or a list of the values above `base`.
    Value ResultsAbove(int base) const;

    LuaVm& vm;
    lua_State* const lua;

private:
    void PushReference(const Value& value) const;
    bool PushCached(const Value& value) const;
    Userdata& PushUserdata(const Type& type, size_t bodySize) const;
};

}  // namespace zorva
