/*
 * Binds the table that a script returns to a physics-driven object, and forwards engine messages
 * to it. One array of names drives this: DescribeMessage walks it to register a property and a
 * method per message, and FindFunctions fills `receivers` from it. An index therefore has to mean
 * the same message in both arrays. When a message arrives, its method passes the receiver at that
 * index to CallHook, which skips a null one.
 */
#include "scripting/components/RiddleLuaComponent.h"

#include "base/TypeBuilder.h"
#include "scripting/host/LuaSvr.h"

namespace zorva {
namespace {

struct Message {
    std::string_view name;
    std::string_view field;  // Under which scripts can read and replace the receiving function.
    // When false, the registered method takes no argument and passes none on.
    bool hasArgument = true;
};

// messageCount must change with the rows: one too many does not compile, and one too few leaves an
// entry with empty names.
constexpr Message messages[RiddleLuaComponent::messageCount] = {
    {"OnCollisionEnter2D", "_onCollisionEnter2D"},
    {"OnCollisionExit2D", "_onCollisionExit2D"},
    {"OnCollisionStay2D", "_onCollisionStay2D"},
    {"OnParticleCollision", "_onParticleCollision"},
    {"OnParticleTrigger", "_onParticleTrigger", false},
    {"OnTriggerStay2D", "_onTriggerStay2D"},
    {"OnTriggerExit2D", "_onTriggerExit2D"},
    {"OnTriggerEnter2D", "_onTriggerEnter2D"},
    {"OnJointBreak2D", "_onJointBreak2D"},
    {"OnCollisionEnter", "_onCollisionEnter"},
    {"OnCollisionExit", "_onCollisionExit"},
    {"OnCollisionStay", "_onCollisionStay"},
    {"OnTriggerStay", "_onTriggerStay"},
    {"OnTriggerExit", "_onTriggerExit"},
    {"OnTriggerEnter", "_onTriggerEnter"},
    {"OnJointBreak", "_onJointBreak"},
};

}  // namespace

// Registers one message, then instantiates itself for the next, up to index 15. The index is a
// template argument because the lambdas capture nothing and `if constexpr` has to choose their
// signature.
template <size_t message>
void RiddleLuaComponent::DescribeMessage(TypeBuilder<RiddleLuaComponent>& type) {
    using Self = RiddleLuaComponent;
    type.Property(
        messages[message].field, [](Self& self) { return self.receivers[message]; },
        [](Self& self, LuaFunctionPtr function) { self.receivers[message] = std::move(function); });
    if constexpr (messages[message].hasArgument) {
        // The receiver is read at each message, so a function that a script has put in its place
        // gets the next one.
        type.Method(messages[message].name,
                    [](Self& self, const Value& other) { self.CallHook(self.receivers[message], other); });
    } else {
        type.Method(messages[message].name, [](Self& self) { self.CallHook(self.receivers[message]); });
    }
    type.Hidden();
    if constexpr (message + 1 < messageCount) DescribeMessage<message + 1>(type);
}

void RiddleLuaComponent::Describe(TypeBuilder<RiddleLuaComponent>& type) {
    using Self = RiddleLuaComponent;
    // Reading "luaInstance" may load the table, while "_luaInstance" below gives the field as it
    // stands.
    type.Base<LuaComponent>()
        .Property("luaInstance", &Self::luaInstance)
        .Property(
            "_luaUpdateFun", [](Self& self) { return self.updates._luaUpdateFun; },
            [](Self& self, LuaFunctionPtr function) { self.updates._luaUpdateFun = std::move(function); });
    type.Field("_luaInstance", &Self::table).Transient();
    type.Field("_luaFixUpdateFun", &Self::_luaFixUpdateFun).Transient();
    type.Field("_luaOnDestroy", &Self::_luaOnDestroy).Transient();
    type.Field("_luaOnDisable", &Self::_luaOnDisable).Transient();
    type.Field("_luaOnEnable", &Self::_luaOnEnable).Transient();
    type.Field("_luaStartItem", &Self::_luaStartItem).Transient();
    type.Field("_luaAwake", &Self::_luaAwake).Transient();
    DescribeMessage<0>(type);
}

LuaTablePtr RiddleLuaComponent::LoadTable(LuaSvr& server) const {
    // A script that returns anything but a table gives null here.
    return SharedFrom(server.start(luaPath).TryAs<LuaTable>());
}

void RiddleLuaComponent::FindFunctions(const LuaTable& script) {
    // GetFunction throws when the name holds something other than a function, where
    // FindLuaFunction would give null.
    updates._luaUpdateFun = script.GetFunction("Update");
    // Kept out of `updates`, since the main table's list would otherwise run it in addition to
    // FixedUpdate().
    _luaFixUpdateFun = script.GetFunction("FixedUpdate");
    _luaStartItem = script.GetFunction("StartItem");
    for (size_t message = 0; message < messageCount; ++message)
        receivers[message] = script.GetFunction(messages[message].name);
}

void RiddleLuaComponent::OnDestroy() {
    LuaComponent::OnDestroy();
    // Messages and fixed updates that still arrive find null functions, and do nothing.
    _luaFixUpdateFun = nullptr;
    receivers = {};
}

void RiddleLuaComponentParams::Describe(TypeBuilder<RiddleLuaComponentParams>& type) {
    type.Base<RiddleLuaComponent>();
}

}  // namespace zorva
