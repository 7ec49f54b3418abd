#pragma once

#include "scripting/lua/LuaVar.h"

namespace zorva {

/// The table of the data script, in which the scripts keep their shared state and their managers.
class GameLuaGlobalData {
public:
    /// Runs the data script.
    GameLuaGlobalData();

    /// The value at a dotted path through Lua tables, native tables and public fields; absent where the path ends
    /// early.
    Value getLuaData(std::string_view dataSrc) const;
    /// `manager:funName(arguments...)`. Throws when there is no such manager or function.
    Value callLuaFun(std::string_view tablePath, std::string_view funName, const List& arguments) const;

private:
    LuaTablePtr _gameLuaData;
};

/// Native code's way to the data script. Until that is loaded, reads and calls give absent.
class GameGlobalData : public Object {
public:
    static void Describe(TypeBuilder<GameGlobalData>& type);
    static GameGlobalData& instance();

    void initLuaData() { _luaData = std::make_shared<GameLuaGlobalData>(); }
    void DisposeLuaData() { _luaData.reset(); }

    Value getLuaData(std::string_view dataSrc) const;
    template <class... Natives>
    Value callLuaFun(std::string_view tablePath, std::string_view funName, const Natives&... natives) const {
        return CallManager(tablePath, funName, Rest{ToValue(natives)...});
    }

    bool isInitGame = false;
    bool IsSceneMove = false;

private:
    Value CallManager(std::string_view tablePath, std::string_view funName, const Rest& arguments) const;

    std::shared_ptr<GameLuaGlobalData> _luaData;
};

/// Evaluates formula texts through the main table's "FormulaByString".
class FormulaRule : public Object {
public:
    static void Describe(TypeBuilder<FormulaRule>& type);
    static FormulaRule& instance();

    void init(LuaFunctionPtr formulaFun) { _formulaFun = std::move(formulaFun); }
    /// Throws CastError when the script gives no number.
    double formulaByString(std::string_view formulaStr) const {
        return Require(_formulaFun).call(formulaStr).AsDouble();
    }

private:
    LuaFunctionPtr _formulaFun;
};

}  // namespace zorva
