#pragma once

#include "scripting/lua/LuaVar.h"

namespace zorva {

/// A table's "Update" and "FixedUpdate", which native code does not call but enters in the main table's update lists.
/// Either may be null. Every call into Lua may end the holder's use of them, so each is read anew.
struct LuaUpdateFunctions {
    void Add(const LuaTablePtr& owner) const;
    /// The removal by the owner alone, for an owner that may come back.
    void Remove(const LuaTablePtr& owner) const;
    /// The removal by function and owner, which also lets go of the functions.
    void Release(const LuaTablePtr& owner);

    LuaFunctionPtr _luaUpdateFun;
    LuaFunctionPtr _luaFixUpdateFun;
};

/// The function under that name; null when the table holds anything else there.
LuaFunctionPtr FindLuaFunction(const LuaTable& table, std::string_view name);

}  // namespace zorva
