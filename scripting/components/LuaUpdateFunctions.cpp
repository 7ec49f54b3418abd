/*
 * Enters a script's update functions in the main table's lists, and takes them out again. The
 * calls go through functions that LuaManager has cached, so CacheMainFunctions must have run
 * before an owner with a live update function is added or removed; otherwise a NullError is
 * thrown. An owner without live functions needs none of them.
 */
#include "scripting/components/LuaUpdateFunctions.h"

#include "scripting/host/LuaManager.h"

namespace zorva {
namespace {

/// The lists of a VM that has ended are gone, and with them the need to leave.
bool IsListable(const LuaFunctionPtr& function) {
    return function && function->IsAlive();
}

const LuaFunction& RequireMain(const LuaFunctionPtr& function, std::string_view name) {
    if (!function) Throw<NullError>("The main table's \"{}\" is missing, or not looked up yet", name);
    return *function;
}

}  // namespace

void LuaUpdateFunctions::Add(const LuaTablePtr& owner) const {
    if (IsListable(_luaUpdateFun)) RequireMain(LuaManager::addLuaUpdate, "AddUpdateFun").call(_luaUpdateFun, owner);
    if (IsListable(_luaFixUpdateFun))
        RequireMain(LuaManager::addLuaFixedUpdate, "AddFixedUpdateFun").call(_luaFixUpdateFun, owner);
}

void LuaUpdateFunctions::Remove(const LuaTablePtr& owner) const {
    if (IsListable(_luaUpdateFun)) RequireMain(LuaManager::removeLuaUpdate, "RemoveUpdateFun").call(owner);
    if (IsListable(_luaFixUpdateFun)) RequireMain(LuaManager::removeLuaFixedUpdate, "RemoveFixedUpdateFun").call(owner);
}

void LuaUpdateFunctions::Release(const LuaTablePtr& owner) {
    // Both members are emptied before any call, because the scripts called below may get back to
    // this holder, and a second Release then finds nothing to remove. The locals keep the
    // functions alive until the end.
    const LuaFunctionPtr update = std::exchange(_luaUpdateFun, nullptr);
    const LuaFunctionPtr fixedUpdate = std::exchange(_luaFixUpdateFun, nullptr);
    if (IsListable(update)) RequireMain(LuaManager::removeLuaUpdate, "RemoveUpdateFun").call(update, owner);
    if (IsListable(fixedUpdate))
        RequireMain(LuaManager::removeLuaFixedUpdate, "RemoveFixedUpdateFun").call(fixedUpdate, owner);
}

LuaFunctionPtr FindLuaFunction(const LuaTable& table, std::string_view name) {
    return SharedFrom(table.Get(name).TryAs<LuaFunction>());
}

}  // namespace zorva
