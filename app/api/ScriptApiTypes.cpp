#include "scripting/api/ScriptApiTypes.h"

#include "base/TypeBuilder.h"
#include "scripting/api/LuaBuildItems.h"
#include "scripting/api/LuaScene.h"
#include "scripting/api/ScriptHelpers.h"
#include "scripting/api/standins/InertEffects.h"
#include "scripting/api/standins/ScriptTools.h"
#include "scripting/host/LuaManager.h"
#include "world/WorldTypes.h"

namespace zorva {

void RegisterScriptApiTypes() {
    RegisterWorldTypes();
    Register<LuaBuildItems>("LuaBuildItems");
    Register<LuaScene>("LuaScene");
    RegisterInertEffects();
    RegisterScriptTools();
    Extend<LuaManager, DescribeTransformHelpers>();
    Extend<LuaManager, DescribeRectHelpers>();
    Extend<LuaManager, DescribeObjectHelpers>();
    Extend<LuaManager, DescribeGraphicHelpers>();
    Extend<LuaManager, DescribeServiceHelpers>();
}

}  // namespace zorva
