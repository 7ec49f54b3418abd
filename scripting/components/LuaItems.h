#pragma once

#include "scripting/components/LuaComponent.h"

namespace zorva {

/// The general Lua-bound component. Each has its own instance of the script's table, so many can share one script.
class LuaItems : public LuaComponent {
public:
    static void Describe(TypeBuilder<LuaItems>& type);

    LuaTablePtr luaTable() { return ScriptTable(); }

    void TweenMessageEvent(std::string_view eventMsg) { CallNamed("TweenMessageEvent", eventMsg); }
    void TweenPairEvent(const Value& obj, const Value& obj1) { CallNamed("TweenPairEvent", obj, obj1); }
    virtual void OnLocalize() { CallHook(_luaOnLocalize, this); }

protected:
    /// Looks the function up now; throws when the table holds something else under that name.
    template <class... Natives>
    void CallNamed(std::string_view name, const Natives&... natives) {
        if (const LuaTablePtr script = luaTable()) CallHook(script->GetFunction(name), natives...);
    }

private:
    LuaTablePtr LoadTable(LuaSvr& server) const override;
    void FindFunctions(const LuaTable& script) override;
    void OnDestroy() override;

    LuaFunctionPtr _luaOnLocalize;
};

/// The general component under a second name, which some templates use.
class LuaItemsParams final : public LuaItems {
public:
    static void Describe(TypeBuilder<LuaItemsParams>& type);
};

}  // namespace zorva
