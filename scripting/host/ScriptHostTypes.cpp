#include "app/core/CoreTypes.h"
#include "base/TypeBuilder.h"
#include "engine/EngineTypes.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/LuaRoutineExtension.h"
#include "scripting/host/RuntimeTypes.h"

namespace zorva {

void RegisterScriptHostTypes() {
    RegisterCoreTypes();
    engine::RegisterEngineTypes();
    RegisterLuaTypes();
    RegisterRuntimeHelperTypes();

    using enum eTextNewlineMode;
    RegisterEnum<eTextNewlineMode>("eTextNewlineMode",
                                   {{"None", None}, {"Origin", Origin}, {"Calculate", Calculate}, {"Other", Other}});
    Register<LuaManager>("GameFrameWork.LuaManager");
    Register<LuaSvr>("LuaSvr");
    Register<GameGlobalData>("GameGlobalData");
    Register<FormulaRule>("FormulaRule");
    Register<LuaRoutineExtension>("LuaRoutineExtension");
    Register<LuaRoutineExtension::YieldBreak>("LuaRoutineExtension.YieldBreak");
}

}  // namespace zorva
