/*
 * Registers the script host's types, then the Lua-bound components, each after its base class, and
 * the table converter, which it also hands to LocalData.
 */
#include "scripting/components/ScriptComponentTypes.h"

#include "base/TypeBuilder.h"
#include "core/store/LocalData.h"
#include "scripting/components/LuaItems.h"
#include "scripting/components/LuaSamePropertyObjectUtil.h"
#include "scripting/components/RiddleLuaComponent.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

void RegisterScriptComponentTypes() {
    RegisterScriptHostTypes();
    Register<LuaComponent>("LuaComponent");
    Register<LuaItems>("LuaItems");
    Register<LuaItemsParams>("LuaItemsParams");
    Register<RiddleLuaComponent>("RiddleLuaComponent");
    Register<RiddleLuaComponentParams>("RiddleLuaComponentParams");
    Register<LuaSamePropertyObjectUtil>("GameFrameWork.LuaSamePropertyObjectUtil");
    // Passed in as a function, so the store can make script tables without including any scripting
    // code.
    LocalData::SetScriptTableMaker(
        [](const Value& value) -> Value { return LuaSamePropertyObjectUtil::CopyObjToLuaTable(value); });
}

}  // namespace zorva
