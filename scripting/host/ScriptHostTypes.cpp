/*
 * Makes host types known to scripts by name. RegisterScriptHostTypes runs the group registrations
 * and its own Register calls, and passes the two Describe functions to Extend as template
 * arguments to add methods to existing types. It also ties DropScriptTimeCountEvents to the
 * closing of LuaManager, so that no timer goes on holding a script callback.
 */
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "platform/PlatformTypes.h"
#include "resources/ResourceTypes.h"
#include "runtime/Comparers.h"
#include "runtime/ObjectUtil.h"
#include "runtime/ServerTimeManager.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/LuaRoutineExtension.h"
#include "scripting/host/RuntimeTypes.h"

namespace zorva {
namespace {

void DescribeGetHash(TypeBuilder<EngineObjectUtil>& type) {
    type.StaticMethod("GetHash", [](engine::GameObject& root, LuaTable& table) {
        const TablePtr objects = EngineObjectUtil::GetNameObjHash(root);
        for (const auto& [name, object] : *objects) table.Set(name, object);
    });
}

void DescribeSort(TypeBuilder<List>& type) {
    type.Method("Sort", [](List& list) { IntCompare().Sort(list); })
        .Method("Sort", [](List& list, IComparer& comparer) { comparer.Sort(list); });
}

void DropScriptTimeCountEvents() {
    if (auto* clock = engine::Engine::Find<ServerTimeManager>()) {
        // The cast picks out the callbacks that are Lua values; native ones stay.
        clock->RemoveTimeCountEventsIf(
            [](const Callback& action) { return dynamic_cast<LuaVar*>(action.Get()) != nullptr; });
    }
}

}  // namespace

void RegisterScriptHostTypes() {
    RegisterPlatformTypes();
    Extend<EngineObjectUtil, DescribeGetHash>();
    RegisterResourceTypes();
    RegisterLuaTypes();
    Extend<List, DescribeSort>();
    // Static, so that the listener is added on the first call only.
    [[maybe_unused]] static const auto listener = LuaManager::Closing().Add(DropScriptTimeCountEvents);
    RegisterRuntimeHelperTypes();

    using enum eTextNewlineMode;
    RegisterEnum<eTextNewlineMode>("eTextNewlineMode",
                                   {{"None", None}, {"Origin", Origin}, {"Calculate", Calculate}, {"Other", Other}});
    // A dot nests: ClassBinder::Bind splits the name there, so scripts find this class inside a
    // table GameFrameWork.
    Register<LuaManager>("GameFrameWork.LuaManager");
    Register<LuaSvr>("LuaSvr");
    Register<GameGlobalData>("GameGlobalData");
    Register<FormulaRule>("FormulaRule");
    Register<LuaRoutineExtension>("LuaRoutineExtension");
    Register<LuaRoutineExtension::YieldBreak>("LuaRoutineExtension.YieldBreak");
}

}  // namespace zorva
