#pragma once

#include <deque>
#include <unordered_map>

#include "base/Type.h"

struct lua_State;

namespace zorva {

class LuaVm;

/// Makes the Lua tables and metatables of registered types, from the registry alone. A member is looked up when a
/// script first uses it, so binding a class costs one table. Owned by its VM.
class ClassBinder {
public:
    /// What a closure of the binding works on: a type, and maybe the overloads of one of its methods.
    struct Binding {
        LuaVm& vm;
        const Type& type;
        Overloads overloads;
    };

    explicit ClassBinder(LuaVm& vm) : vm(vm) {}

    /// Once, when the VM's libraries are open.
    void Open(lua_State* lua);
    /// Puts the type's class table into the globals under its dotted name.
    void Bind(const Type& type);
    /// Pushes the metatable of the type's instances.
    void PushMetatable(lua_State* lua, const Type& type);
    /// Pushes a function that calls the best of the overloads, which are all static or all not.
    void PushMethod(lua_State* lua, const Type& type, Overloads overloads);

    /// The type whose class table is at `index`; null for any other value.
    static const Type* ClassAt(lua_State* lua, int index);

private:
    void PushBinding(lua_State* lua, const Type& type, Overloads overloads = {});
    void PushNewMetatable(lua_State* lua, const Type& type);
    /// Pushes an instance's __index or __newindex, made by `maker` around `access`, whose Binding holds the indexer.
    void PushAccessor(lua_State* lua, int maker, const Type& type, Overloads indexer, int (*access)(lua_State*));
    void AddOperators(lua_State* lua, const Type& type);

    LuaVm& vm;
    int indexMaker = 0, newIndexMaker = 0;  // Registry references.
    std::deque<Binding> bindings;
    std::unordered_map<const Type*, int> metatables;  // Registry references.
};

}  // namespace zorva
