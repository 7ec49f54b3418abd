#pragma once

#include "engine/scene/Notification.h"
#include "scripting/host/LuaSvr.h"

namespace zorva {

enum class eTextNewlineMode { None, Origin, Calculate, Other };

/// The host of the process's one Lua VM: its start and end, the entry script's main table, and the switches that
/// scripts set. To scripts it also carries the helpers of ScriptData, ScriptText and the higher layers. Main thread
/// only.
class LuaManager {
public:
    static void Describe(TypeBuilder<LuaManager>& type);

    /// Starts the VM, and calls `onInit` some frames later, when the classes are bound.
    static void InitLua(Callback onInit);
    /// The same with scripts from somewhere else than the game's resources.
    static void InitLuaWith(std::shared_ptr<ScriptEnvironment> environment, Callback onInit);
    /// Ends the VM, if there is one. A script that calls this runs on to its end, with every reference inert.
    static void DestoryLua();
    /// Raised when a VM is about to end: a holder of script functions that outlives the VM drops them here.
    static engine::Notification<>& Closing();

    /// Runs the entry script, and keeps the table that its `main` gives.
    static void StartMain();
    /// Looks up the main table's update functions, once the scripts have said that they are ready.
    static void CacheMainFunctions();
    /// A function of the main table; null when it has none. Throws when there is no main table.
    static LuaFunctionPtr MainFunction(std::string_view name);

    // These give null while there is no main table.
    static LuaTablePtr CreatLuaTable();
    static LuaTablePtr CreatLuaArray();
    static LuaTablePtr GetLuaGamePublicManager();
    static LuaFunctionPtr GetParseJsonByCJson();

    /// Seconds since the present root was created.
    static float GetStartupCost();

    /// Lets go of a Lua reference.
    template <class T>
    static void DisposeLuaVar(std::shared_ptr<T>& var) {
        var.reset();
    }

    static inline std::shared_ptr<LuaSvr> luaSvr;
    static inline bool isInitLua = false;
    static inline int initLuaProgress = 0;

    static inline LuaTablePtr mainTable;
    static inline LuaTablePtr gamePublicManger;
    static inline LuaFunctionPtr addLuaUpdate, removeLuaUpdate;
    static inline LuaFunctionPtr addLuaFixedUpdate, removeLuaFixedUpdate;
    static inline LuaFunctionPtr mainUpdate, mainFixUpdate;
    static inline LuaFunctionPtr cjsonFun;
    /// Slots for the scripts' own use.
    static inline LuaFunctionPtr destoryCommonRes, cjsonFormatFun;

    static inline bool OPEN_DYNAMIC_DOWN = true;
    static inline bool isOutNetwork = true;
    static inline bool isDebugDevelop = true;
    static inline bool isShowLog = true;
    static inline bool isGuid = true;
    static inline bool isWorldNetwork = false;
    static inline bool isShowFPS = false;
    static inline bool isLuaDisposed = false;
    /// Forces the battle to run from the loadable module.
    static inline bool ilRun = false;

    /// After `maxBgTimeout` seconds in the background a resume asks for a reconnect; after `bgTimeout` only when at
    /// least `socketResponseCount` responses are queued.
    static inline float bgTimeout = 60;
    static inline float maxBgTimeout = 300;
    static inline int socketResponseCount = 120;

    static inline float startupTime = 0;
    /// The top inset of a notched screen, in pixels.
    static inline int windowsTopAnchorSize = 0;
    /// Unless None, every TextEx takes it as its own mode.
    static inline eTextNewlineMode textMode = eTextNewlineMode::None;
};

/// Registers the script host's classes, the runtime's helper types, and all that lies below.
void RegisterScriptHostTypes();

}  // namespace zorva
