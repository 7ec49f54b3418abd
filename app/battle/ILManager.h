#pragma once

#include <map>
#include <set>
#include <span>

#include "base/Callback.h"
#include "engine/device/Console.h"

namespace zorva {

namespace battle {
class BattleEntry;
}

class BattleDomain;

/// The host of the client's tower-defence battles. It keeps an entry object for each local battle id, calls its methods
/// by name and carries its events out. A battle runs "interpreted", which here is from the loadable module, once a hot
/// update has replaced the battle code, and otherwise compiled. Owned by the engine; main thread only.
class ILManager {
public:
    static ILManager& instance();

    ILManager();
    ILManager(const ILManager&) = delete;
    ILManager& operator=(const ILManager&) = delete;
    ~ILManager();

    /// Makes the id's entry object, in place of any other, and runs `call`. With `force` the mode is `uIL`. A module
    /// that does not load is logged, and then nothing is made or run. Gives `useIL`.
    bool InvokeUseIL(Callback call, bool force, bool uIL, int localBattleID);
    /// Null when the id has no battle.
    battle::BattleEntry* GetBattleRefManager(int localBattleID) const;
    /// Null while no battle runs in the module.
    BattleDomain* GetDomain() const { return appdomain.get(); }

    /// Gives absent when the id has no battle. An unknown name is logged, here and in the next.
    Value InvokeMethod(std::string_view methodName, int localBattleID);
    /// Each argument must be of its parameter's exact kind. Throws when the id has no battle.
    Value InvokeMethodWithParam(std::string_view methodName, int localBattleID, std::span<const Value> paramData);
    /// The same, but an unknown name does nothing.
    void InvokeUpdateMethod(std::string_view methodName, int localBattleID, std::span<const Value> p);
    /// `action(key, data)` gets the battle's event of that name. There is one action for a name, whatever the battle.
    void InvokeRegisterAction(const std::string& key, Callback action, int localBattleID);

    // These do nothing when the id has no battle.
    void Update(int localBattleID);
    void FixedUpdate(int localBattleID) { InvokeMethod("FixedUpdate", localBattleID); }

    /// Ends the battle and disposes it. A handler of one of its events may call this.
    void Destroy(int localBattleID);
    /// Drops the entry object, and with the last one the module.
    void Dispose(int localBattleID);

    /// Packs up to six arguments for a method that takes one list.
    static ListPtr TransParamObject(const ListPtr& paramData);
    /// Copies each distinct console error to the client log, from the module's load to the next `Destroy`.
    void LogCallBack(std::string_view condition, std::string_view stackTrace, engine::LogType type);

    /// The last choice. Each battle keeps its own.
    bool useIL = true;

private:
    struct CompiledCode;
    class Battle;
    /// A call holds its battle, which so outlives a handler that destroys it.
    using BattlePtr = std::shared_ptr<Battle>;

    BattlePtr Find(int localBattleID) const;
    BattlePtr Get(int localBattleID) const;
    void InitIL(int localBattleID);
    bool LoadDomain();
    void InitILCode();
    void InitTDBattle(int localBattleID);
    void RunCallBack();
    void ForwardEvent(const std::string& key, const Value& data) const;
    void StopCopyingErrors();
    void OnScriptsClosing();

    std::map<int, BattlePtr> _dictMgr;
    std::map<std::string, Callback> actionDic;
    std::shared_ptr<BattleDomain> appdomain;
    std::shared_ptr<CompiledCode> compiledCode;
    Callback ILCallAction{this, &ILManager::ForwardEvent};
    Callback callBack;
    std::set<std::string> repeatRecord;
    engine::ListenerId logListener = 0;
    engine::ListenerId closingListener;
};

}  // namespace zorva
