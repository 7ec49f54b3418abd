/*
 * Starts and ends the Lua VM, and keeps the main table together with the functions that native
 * code calls in it. InitLuaWith makes the server and starts its init, which reports back through
 * callbacks. StartMain needs that server, and CacheMainFunctions needs the main table that
 * StartMain sets. DestoryLua drops all of this again. The state is static, so native code and
 * scripts share one VM at a time.
 */
#include "scripting/host/LuaManager.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "resources/ResourceSettings.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/GameScripts.h"
#include "scripting/host/ScriptData.h"
#include "scripting/host/ScriptText.h"

namespace zorva {
namespace {

// Calls a main function without arguments; a result that is no table becomes null.
LuaTablePtr TableFrom(std::string_view mainFunction) {
    return SharedFrom(Require(LuaManager::MainFunction(mainFunction)).call().TryAs<LuaTable>());
}

// Most entries are live statics, but "IsLuaDebug" and "IsInEditor" are fixed to false.
void DescribeSwitches(TypeBuilder<LuaManager>& type) {
    type.StaticField("LUA_CODE", &ResourceSettings::LUA_CODE)
        .StaticField("USE_OBB", &ResourceSettings::USE_OBB)
        .StaticField("OPEN_DYNAMIC_DOWN", &LuaManager::OPEN_DYNAMIC_DOWN)
        .StaticField("isOutNetwork", &LuaManager::isOutNetwork)
        .StaticField("isDebugDevelop", &LuaManager::isDebugDevelop)
        .StaticField("isShowLog", &LuaManager::isShowLog)
        .StaticField("isGuid", &LuaManager::isGuid)
        .StaticField("isWorldNetwork", &LuaManager::isWorldNetwork)
        .StaticField("isShowFPS", &LuaManager::isShowFPS)
        .StaticField("isLuaDisposed", &LuaManager::isLuaDisposed)
        .StaticField("ilRun", &LuaManager::ilRun)
        .StaticField("bgTimeout", &LuaManager::bgTimeout)
        .StaticField("maxBgTimeout", &LuaManager::maxBgTimeout)
        .StaticField("socketResponseCount", &LuaManager::socketResponseCount)
        .StaticField("startupTime", &LuaManager::startupTime)
        .StaticField("windowsTopAnchorSize", &LuaManager::windowsTopAnchorSize)
        .StaticField("textMode", &LuaManager::textMode)
        .StaticMethod("SetTextNewlineMode", [](eTextNewlineMode mode) { LuaManager::textMode = mode; })
        .StaticMethod("GetTextNewlineMode", [] { return LuaManager::textMode; })
        .StaticMethod("IsLuaDebug", [] { return false; })
        .Constant("IsInEditor", false);
}

}  // namespace

// "luaSvr" is registered with a getter alone, so scripts can read the server but not replace it.
void LuaManager::Describe(TypeBuilder<LuaManager>& type) {
    type.StaticMethod("InitLua", &InitLua)
        .StaticMethod("DestoryLua", &DestoryLua)
        .StaticMethod("CreatLuaTable", &CreatLuaTable)
        .StaticMethod("CreatLuaArray", &CreatLuaArray)
        .StaticMethod("GetLuaGamePublicManager", &GetLuaGamePublicManager)
        .StaticMethod("GetParseJsonByCJson", &GetParseJsonByCJson)
        .StaticMethod("GetStartupCost", &GetStartupCost)
        .StaticProperty("luaSvr", [] { return luaSvr; })
        .StaticField("isInitLua", &isInitLua)
        .StaticField("initLuaProgress", &initLuaProgress)
        .StaticField("mainTable", &mainTable)
        .StaticField("gamePublicManger", &gamePublicManger)
        .StaticField("addLuaUpdate", &addLuaUpdate)
        .StaticField("removeLuaUpdate", &removeLuaUpdate)
        .StaticField("addLuaFixedUpdate", &addLuaFixedUpdate)
        .StaticField("removeLuaFixedUpdate", &removeLuaFixedUpdate)
        .StaticField("mainUpdate", &mainUpdate)
        .StaticField("mainFixUpdate", &mainFixUpdate)
        .StaticField("cjsonFun", &cjsonFun)
        .StaticField("destoryCommonRes", &destoryCommonRes)
        .StaticField("cjsonFormatFun", &cjsonFormatFun);
    DescribeSwitches(type);
    // These two add to the same type, so scripts find their members on LuaManager as well.
    ScriptData::Describe(type);
    ScriptText::Describe(type);
}

void LuaManager::InitLua(Callback onInit) {
    InitLuaWith(std::make_shared<GameScripts>(), std::move(onInit));
}

void LuaManager::InitLuaWith(std::shared_ptr<ScriptEnvironment> environment, Callback onInit) {
    // A second start replaces the running VM, whose functions and tables must not be mixed with
    // the new one's.
    if (luaSvr) DestoryLua();
    // Set after the teardown above, which puts it back to false.
    isInitLua = true;
    luaSvr = std::make_shared<LuaSvr>(std::move(environment));
    // Holds its own copy of onInit, so it stays valid after this function has returned. The flag
    // is cleared first, so onInit already sees the init as finished. An empty onInit is allowed.
    const auto complete = [onInit] {
        isInitLua = false;
        if (onInit) onInit();
    };
    // The server is stored before its init begins, so the callbacks can already use luaSvr.
    luaSvr->init([](int percent) { initLuaProgress = percent; }, complete);
}

// Can be called without a VM: the references are still cleared, but nothing is raised or closed.
void LuaManager::DestoryLua() {
    // Raised first, while the VM, the main table and the cached functions are still there for the
    // listeners to use.
    if (luaSvr) Closing().Raise();
    // From here on all references into the VM are dropped, and only then is the VM closed.
    for (LuaFunctionPtr* function : {&addLuaUpdate, &removeLuaUpdate, &addLuaFixedUpdate, &removeLuaFixedUpdate,
                                     &mainUpdate, &mainFixUpdate, &destoryCommonRes, &cjsonFormatFun, &cjsonFun}) {
        function->reset();
    }
    GameGlobalData::instance().DisposeLuaData();
    FormulaRule::instance().init(nullptr);
    gamePublicManger.reset();
    mainTable.reset();
    isInitLua = false;
    // luaSvr is null before Close runs, so code reached from there finds no server to use or to
    // end a second time. The local keeps the server alive until Close is done.
    if (const auto ending = std::exchange(luaSvr, nullptr)) ending->Close();
}

engine::Notification<>& LuaManager::Closing() {
    static engine::Notification<> closing;
    return closing;
}

void LuaManager::StartMain() {
    mainTable = AsLuaTable(Require(luaSvr).start("LuaScript/GameLuaMain.lua"));
}

// Later changes to these names in the main table are not seen until this runs again.
void LuaManager::CacheMainFunctions() {
    mainUpdate = MainFunction("Update");
    mainFixUpdate = MainFunction("FixedUpdate");
    addLuaUpdate = MainFunction("AddUpdateFun");
    removeLuaUpdate = MainFunction("RemoveUpdateFun");
    addLuaFixedUpdate = MainFunction("AddFixedUpdateFun");
    removeLuaFixedUpdate = MainFunction("RemoveFixedUpdateFun");
}

LuaFunctionPtr LuaManager::MainFunction(std::string_view name) {
    if (!mainTable) Throw<NullError>("There is no main table to look \"{}\" up in", name);
    // The temporary pointer keeps the table alive during the lookup, even if mainTable is reset
    // meanwhile.
    return LuaTablePtr(mainTable)->GetFunction(name);
}

// mainTable is assigned only once the main script has returned, so on a first start this gives
// null while that script is still running.
LuaTablePtr LuaManager::CreatLuaTable() {
    return mainTable && luaSvr ? luaSvr->State().NewTable() : nullptr;
}

LuaTablePtr LuaManager::CreatLuaArray() {
    return mainTable ? TableFrom("CreatLuaArray") : nullptr;
}

LuaTablePtr LuaManager::GetLuaGamePublicManager() {
    if (!mainTable) return nullptr;
    // Only a table is remembered: after a null result the next call asks the script again.
    if (!gamePublicManger) gamePublicManger = TableFrom("GetGamePublicManager");
    return gamePublicManger;
}

LuaFunctionPtr LuaManager::GetParseJsonByCJson() {
    // Looked up at first use and then kept until DestoryLua.
    if (!cjsonFun && mainTable) cjsonFun = MainFunction("ParseJsonByCJson");
    return cjsonFun;
}

// With a startupTime of 1.5 and a clock at 4.0, this gives 2.5.
float LuaManager::GetStartupCost() {
    return engine::Time::GetRealtimeSinceStartup() - startupTime;
}

}  // namespace zorva
