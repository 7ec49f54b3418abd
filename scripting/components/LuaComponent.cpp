/*
 * Forwards a component's life hooks to functions of its script table. Awake loads the table and
 * looks the functions up, the later hooks call what was found, and OnDestroy lets go of
 * everything.
 */
#include "scripting/components/LuaComponent.h"

#include "base/TypeBuilder.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

void LuaComponent::Describe(TypeBuilder<LuaComponent>& type) {
    type.Base<Behaviour>()
        .Field("luaPath", &LuaComponent::luaPath)
        .Field("paramsLen", &LuaComponent::paramsLen)
        .Field("parmasList", &LuaComponent::parmasList)
        .Method("GetParamsIndex", &LuaComponent::GetParamsIndex);
}

LuaTablePtr LuaComponent::ScriptTable() {
    if (table || hasReleasedTable || luaPath.empty() || !LuaManager::luaSvr) return table;
    const LuaTablePtr loaded = LoadTable(*LuaManager::luaSvr);
    // Loading may run script code that destroys this component; a table stored after that would
    // never be released.
    if (!hasReleasedTable) table = loaded;
    return table;
}

void LuaComponent::Awake() {
    LuaState::cacheLuaBytes[luaPath] = true;
    const LuaTablePtr script = ScriptTable();
    if (!script) return;

    FindFunctions(*script);
    _luaOnEnable = FindLuaFunction(*script, "OnEnable");
    _luaOnDestroy = FindLuaFunction(*script, "OnDestroy");
    _luaOnDisable = FindLuaFunction(*script, "OnDisable");
    _luaAwake = FindLuaFunction(*script, "Awake");
    CallHook(_luaAwake, this);
}

void LuaComponent::Start() {
    if (!table) return;
    CallHook(_luaStartItem, this);
    init();
}

void LuaComponent::OnEnable() {
    CallHook(_luaOnEnable, this);
    // The script's hook may have disabled the component again, and then it must not join the
    // updates.
    if (IsActiveAndEnabled()) updates.Add(table);
}

void LuaComponent::OnDisable() {
    updates.Remove(table);
    CallHook(_luaOnDisable, this);
}

void LuaComponent::OnDestroy() {
    // Set first, so that a ScriptTable call during the teardown cannot load the table anew.
    hasReleasedTable = true;
    updates.Release(table);
    _luaAwake = _luaStartItem = _luaOnEnable = _luaOnDisable = nullptr;
    // The table is still held here and dropped only after the script's last hook.
    CallHook(_luaOnDestroy);
    _luaOnDestroy = nullptr;
    table = nullptr;
}

}  // namespace zorva
