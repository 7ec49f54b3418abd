/*
 * Lets native code read values and call managers in the table that the data script returns. A
 * dotted path is followed key by key, and a call finds its manager by such a path before it looks
 * up the function. GameGlobalData holds the loaded table and gives absent while there is none.
 * FormulaRule stands apart and holds a single script function.
 */
#include "scripting/host/GameGlobalData.h"

#include "base/TypeBuilder.h"
#include "scripting/host/LuaManager.h"

namespace zorva {
namespace {

Value MemberOf(const Value& holder, std::string_view key) {
    if (const auto* table = holder.TryAs<LuaTable>()) return table->Get(key);
    if (holder.IsTable()) return holder.AsTable()->Get(key);
    // A path cannot go through a list, since list items have no names.
    if (holder.IsList()) throw CastError("ArrayList不支持.操作");

    const Object* object = holder.TryAs<Object>();
    const PropertyInfo* field = object ? object->GetType().FindProperty(key) : nullptr;
    // Computed and hidden properties are refused just like unknown names.
    if (!field || !field->isField || field->isHidden)
        Throw<NullError>("{} has no field \"{}\"", holder.KindName(), key);
    return field->Get(holder);
}

}  // namespace

// The script runs right here, so the VM has to exist already.
GameLuaGlobalData::GameLuaGlobalData()
    : _gameLuaData(AsLuaTable(Require(LuaManager::luaSvr).start("LuaScript/Datas/GameLuaGlobalData.lua"))) {}

// For "bag.items", "bag" is read from the data table and "items" from what that gave. If "bag" is
// absent the loop stops, and the result is absent instead of an error.
Value GameLuaGlobalData::getLuaData(std::string_view dataSrc) const {
    Value value = _gameLuaData;
    for (const std::string_view key : SplitViews(dataSrc, ".")) {
        if (value.IsAbsent()) break;
        value = MemberOf(value, key);
    }
    return value;
}

Value GameLuaGlobalData::callLuaFun(std::string_view tablePath, std::string_view funName, const List& arguments) const {
    if (!_gameLuaData) return {};
    const LuaTablePtr manager = AsLuaTable(getLuaData(tablePath));
    const LuaFunctionPtr function = manager ? manager->GetFunction(funName) : nullptr;
    if (!function) Throw<NullError>("The data script has no function {}.{}", tablePath, funName);
    // The manager goes along as the function's self, ahead of the arguments.
    return function->CallMethod(manager, std::make_shared<List>(arguments));
}

// Scripts get CallManager under the name "callLuaFun", because the native callLuaFun is a
// template, which has no single address to register.
void GameGlobalData::Describe(TypeBuilder<GameGlobalData>& type) {
    type.StaticProperty("instance", &instance)
        .Field("isInitGame", &GameGlobalData::isInitGame)
        .Field("IsSceneMove", &GameGlobalData::IsSceneMove)
        .Method("initLuaData", &GameGlobalData::initLuaData)
        .Method("DisposeLuaData", &GameGlobalData::DisposeLuaData)
        .Method("getLuaData", &GameGlobalData::getLuaData)
        .Method("callLuaFun", &GameGlobalData::CallManager);
}

GameGlobalData& GameGlobalData::instance() {
    static GameGlobalData data;
    return data;
}

// Both keep the data while the script runs, which may dispose it.

Value GameGlobalData::getLuaData(std::string_view dataSrc) const {
    const auto data = _luaData;
    return data ? data->getLuaData(dataSrc) : Value();
}

Value GameGlobalData::CallManager(std::string_view tablePath, std::string_view funName, const Rest& arguments) const {
    const auto data = _luaData;
    return data ? data->callLuaFun(tablePath, funName, arguments) : Value();
}

void FormulaRule::Describe(TypeBuilder<FormulaRule>& type) {
    type.StaticProperty("instance", &instance)
        .Method("init", &FormulaRule::init)
        .Method("formulaByString", &FormulaRule::formulaByString);
}

FormulaRule& FormulaRule::instance() {
    static FormulaRule rule;
    return rule;
}

}  // namespace zorva
