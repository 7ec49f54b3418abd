#pragma once

#include "core/json/JSONNode.h"
#include "scripting/lua/LuaVar.h"

namespace zorva {

/// Converts between native data and Lua tables. Lists become the scripts' array objects ("CreatLuaArray",
/// "SetContent"), and numbers that a Lua number might not hold become text. A missing origin is logged; without a main
/// table every table is absent; data that contains itself throws.
class LuaSamePropertyObjectUtil : public Object {
public:
    static void Describe(TypeBuilder<LuaSamePropertyObjectUtil>& type);

    /// Only an int32 stays a number: fractions become text too.
    static Value CopyJsonToLuaTable(const JSONNode& origin);
    static LuaTablePtr CopyJsonClasToLuaTable(const JSONNode& originClas);
    static LuaTablePtr CopyJsonAryToLuaTable(const JSONNode& originAry);

    static LuaTablePtr CopyObjToLuaTable(const Value& origin);
    /// Keys become text. An object in a table stays a native reference; in a list or a field it becomes a table.
    static LuaTablePtr CopyHashtableToLuaTable(const TablePtr& origin);
    static LuaTablePtr CopyArrayListToLuaTable(const ListPtr& origin);
    /// The public fields that hold something.
    static LuaTablePtr CopyClassToLuaTable(const Value& origin);

    /// A deep copy in which whole numbers are int64. A sequence too becomes a table, with double keys.
    static TablePtr CopyLuaTableToObj(const LuaTable* origin);
};

}  // namespace zorva
