/*
 * Gives the general component its table, handed out by the server for the script path, and looks
 * up in it the hooks that the base class and OnLocalize call.
 */
#include "scripting/components/LuaItems.h"

#include "base/TypeBuilder.h"
#include "scripting/host/LuaSvr.h"

namespace zorva {

void LuaItems::Describe(TypeBuilder<LuaItems>& type) {
    type.Base<LuaComponent>()
        .Property("luaTable", &LuaItems::luaTable)
        .Method("TweenMessageEvent", &LuaItems::TweenMessageEvent)
        .Method("TweenPairEvent", &LuaItems::TweenPairEvent)
        .Method("OnLocalize", &LuaItems::OnLocalize)
        .Hidden();
}

LuaTablePtr LuaItems::LoadTable(LuaSvr& server) const {
    return server.GetLuaTable(luaPath);
}

void LuaItems::FindFunctions(const LuaTable& script) {
    // A name that holds no function leaves its hook null, and CallHook then does nothing.
    _luaStartItem = FindLuaFunction(script, "StartItem");
    _luaOnLocalize = FindLuaFunction(script, "OnLocalize");
    updates = {FindLuaFunction(script, "Update"), FindLuaFunction(script, "FixedUpdate")};
}

void LuaItems::OnDestroy() {
    // Cleared here, so an OnLocalize that still arrives after destruction does nothing.
    _luaOnLocalize = nullptr;
    LuaComponent::OnDestroy();
}

void LuaItemsParams::Describe(TypeBuilder<LuaItemsParams>& type) {
    type.Base<LuaItems>();
}

}  // namespace zorva
