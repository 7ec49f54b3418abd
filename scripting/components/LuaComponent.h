#pragma once

#include "engine/scene/Behaviour.h"
#include "scripting/components/LuaUpdateFunctions.h"

namespace zorva {

class LuaSvr;

/// A component that names a script, and forwards its life cycle to that script's table as `hook(self, component)`.
/// Hooks are looked up once, at creation; without a table then, it stays inert.
class LuaComponent : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<LuaComponent>& type);

    /// An entry of `parmasList`; "" from `paramsLen` on.
    std::string GetParamsIndex(int index) const { return index >= paramsLen ? "" : At(parmasList, index); }

    std::string luaPath;
    int paramsLen = 0;
    std::vector<std::string> parmasList;

protected:
    /// The table, which is made at first use; null without a path, without a VM, and after destruction.
    LuaTablePtr ScriptTable();
    virtual LuaTablePtr LoadTable(LuaSvr& server) const = 0;
    /// Looks up the functions that a subclass adds, and those for the update lists.
    virtual void FindFunctions(const LuaTable& script) = 0;
    /// Runs at the end of the start step.
    virtual void init() {}

    template <class... Natives>
    void CallHook(const LuaFunctionPtr& hook, const Natives&... natives) const {
        if (hook && table && hook->IsAlive()) hook->call(table, natives...);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    LuaTablePtr table;
    LuaUpdateFunctions updates;
    LuaFunctionPtr _luaAwake, _luaStartItem, _luaOnEnable, _luaOnDisable, _luaOnDestroy;

private:
    bool hasReleasedTable = false;
};

}  // namespace zorva
