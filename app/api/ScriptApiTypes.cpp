/*
 * Registers the script-facing types in one pass: first the world's, then the scene and building
 * classes and the small tools, and last the helper functions.
 */
#include "app/api/ScriptApiTypes.h"

#include "app/api/LuaBuildItems.h"
#include "app/api/LuaScene.h"
#include "app/api/ScriptHelpers.h"
#include "app/api/standins/InertEffects.h"
#include "app/api/standins/ScriptTools.h"
#include "base/TypeBuilder.h"
#include "scripting/host/LuaManager.h"
#include "world/WorldTypes.h"

namespace zorva {

void RegisterScriptApiTypes() {
    RegisterWorldTypes();
    Register<LuaBuildItems>("LuaBuildItems");
    Register<LuaScene>("LuaScene");
    RegisterInertEffects();
    RegisterScriptTools();
    // From here on no new type is made: each call adds its group of static methods to LuaManager.
    Extend<LuaManager, DescribeTransformHelpers>();
    Extend<LuaManager, DescribeRectHelpers>();
    Extend<LuaManager, DescribeObjectHelpers>();
    Extend<LuaManager, DescribeGraphicHelpers>();
    Extend<LuaManager, DescribeServiceHelpers>();
}

}  // namespace zorva
