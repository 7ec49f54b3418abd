#pragma once

#include "scripting/components/LuaComponent.h"

namespace zorva {

/// The Lua-bound component of physics-driven objects. It uses the very table that the script's `main` gives, calls its
/// "FixedUpdate" itself, and forwards the collision, trigger, joint and particle messages that its object is sent.
class RiddleLuaComponent : public LuaComponent {
public:
    static void Describe(TypeBuilder<RiddleLuaComponent>& type);

    LuaTablePtr luaInstance() { return ScriptTable(); }

    static constexpr size_t messageCount = 16;

private:
    template <size_t message>
    static void DescribeMessage(TypeBuilder<RiddleLuaComponent>& type);

    LuaTablePtr LoadTable(LuaSvr& server) const override;
    void FindFunctions(const LuaTable& script) override;
    void FixedUpdate() override { CallHook(_luaFixUpdateFun, this); }
    void OnDestroy() override;

    LuaFunctionPtr _luaFixUpdateFun;
    std::array<LuaFunctionPtr, messageCount> receivers;
};

/// The physics component under a second name, which some templates use.
class RiddleLuaComponentParams final : public RiddleLuaComponent {
public:
    static void Describe(TypeBuilder<RiddleLuaComponentParams>& type);
};

}  // namespace zorva
