/*
 * Chooses for each new battle between the loadable module and the compiled code, then sends calls
 * by name to the entry object kept under its id. Battles of one kind share their code, which is
 * made for the first of them. Making a battle ends with the stored callback, so the caller goes on
 * only when the entry exists. Events come back through one common callback, which finds the
 * registered action by the event's name. The module goes with the last battle, while the compiled
 * code stays until the scripts close.
 */
#include "app/battle/ILManager.h"

#include "app/battle/BattleAssembly.h"
#include "app/battle/BattleDomain.h"
#include "app/battle/interpreter/ValueBinders.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/BattleRefMainManager.h"
#include "core/PredefineUtil.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

using namespace engine;
using battle::BattleEntry;

/// What the compiled battles share.
struct ILManager::CompiledCode {
    // Must stay above the environment, which is built on it.
    ClientBattleHost host;
    battle::BattleEnvironment environment{host};
};

/// An entry object, with the code that it runs in.
class ILManager::Battle {
public:
    // `code` is moved from, so the entry is made through the member. This works because `domain`
    // is declared, and so initialised, before `entry`.
    explicit Battle(std::shared_ptr<BattleDomain> code)
        : domain(std::move(code)), entry(domain->Instantiate(BattleEntry::TypeName)) {}
    explicit Battle(std::shared_ptr<CompiledCode> code)
        : compiled(std::move(code)), entry(std::make_shared<battle::BattleRefMainManager>(compiled->environment)) {}

    BattleEntry& Entry() const { return *entry; }

    Value Invoke(std::string_view name, std::span<const Value> arguments = {}) const {
        // Module calls pass through the domain, which notes the method's name for the log.
        // Compiled ones go to the entry directly.
        return domain ? domain->Invoke(*entry, name, arguments) : entry->Invoke(name, arguments);
    }

    Value InvokeOrLog(std::string_view name, std::span<const Value> arguments = {}) const {
        if (entry->HasMethod(name)) return Invoke(name, arguments);
        const char* complaint = domain ? "调用IL的方法不存在:" : "调用原生的方法不存在:";
        LogManager::instance().LogError(fmt::format("{}{}", complaint, name));
        return {};
    }

private:
    // The entry goes before its code.
    std::shared_ptr<BattleDomain> domain;
    // One of `domain` and `compiled` is set and the other is null, and a null `domain` marks a
    // compiled battle.
    std::shared_ptr<CompiledCode> compiled;
    std::shared_ptr<BattleEntry> entry;
};

ILManager& ILManager::instance() {
    return Engine::Get<ILManager>();
}

ILManager::ILManager() : closingListener(LuaManager::Closing().Add([this] { OnScriptsClosing(); })) {}

ILManager::~ILManager() {
    // The listener captures `this`, so it must not outlive the manager.
    LuaManager::Closing().Remove(closingListener);
    StopCopyingErrors();
}

bool ILManager::InvokeUseIL(Callback call, bool force, bool uIL, int localBattleID) {
    if (force) {
        useIL = uIL;
    } else {
        // Without `force`, `uIL` is ignored.
        useIL = PredefineUtil::IS_RESOURCES ? PredefineUtil::IS_RELEASE : BattleAssembly::IsUpdated();
    }
    // Stored before the battle is made, because both ways below end by running it. After a failed
    // load it stays stored until the next call replaces it or the scripts close.
    callBack = std::move(call);
    if (useIL) {
        InitIL(localBattleID);
    } else {
        InitTDBattle(localBattleID);
    }
    return useIL;
}

// A module that fails has no compiled stand-in: the reports of the older code would not verify.
void ILManager::InitIL(int localBattleID) {
    // Only the first battle loads the module. Later ones share it, and a failed load is tried
    // again at the next request.
    if (!appdomain && !LoadDomain()) return;
    _dictMgr[localBattleID] = std::make_shared<Battle>(appdomain);
    RunCallBack();
}

bool ILManager::LoadDomain() {
    // The scripts must answer, although native code has nothing to compile on demand.
    GameGlobalData::instance().callLuaFun("BaseDataManager", "getILOnJIT").AsBool();
    try {
        appdomain = std::make_shared<BattleDomain>(BattleAssembly::Read());
    } catch (const std::exception& error) {
        Console::LogError(fmt::format("IL虚拟机启动失败：{},{}", error.what(), ErrorTrace(error)));
        return false;
    }
    InitILCode();
    return true;
}

void ILManager::InitILCode() {
    il::RegisterValueBinders(appdomain->redirections);
    // Dispose can drop the module without removing this listener. Taking the old one off first
    // keeps a later load from copying each error twice.
    Console::MessageReceived().Remove(logListener);
    logListener = Console::MessageReceived().Add(
        [this](std::string_view message, LogType type) { LogCallBack(message, "", type); });
}

void ILManager::InitTDBattle(int localBattleID) {
    if (!compiledCode) compiledCode = std::make_shared<CompiledCode>();
    _dictMgr[localBattleID] = std::make_shared<Battle>(compiledCode);
    RunCallBack();
}

void ILManager::RunCallBack() {
    // Emptied before the call, so that a callback which starts another battle can store its own
    // without this one wiping it or running twice.
    if (const Callback call = std::exchange(callBack, nullptr)) call();
}

ILManager::BattlePtr ILManager::Find(int localBattleID) const {
    const auto found = _dictMgr.find(localBattleID);
    return found == _dictMgr.end() ? nullptr : found->second;
}

ILManager::BattlePtr ILManager::Get(int localBattleID) const {
    BattlePtr battle = Find(localBattleID);
    if (!battle) Throw<NullError>("There is no battle {}", localBattleID);
    return battle;
}

BattleEntry* ILManager::GetBattleRefManager(int localBattleID) const {
    const BattlePtr battle = Find(localBattleID);
    // The pointer is borrowed. It is good only while the battle stays under its id, so don't keep
    // it across a Destroy, a Dispose or a new InvokeUseIL.
    return battle ? &battle->Entry() : nullptr;
}

Value ILManager::InvokeMethod(std::string_view methodName, int localBattleID) {
    const BattlePtr battle = Find(localBattleID);
    return battle ? battle->InvokeOrLog(methodName) : Value();
}

Value ILManager::InvokeMethodWithParam(std::string_view methodName, int localBattleID,
                                       std::span<const Value> paramData) {
    // Get throws for an id without a battle, where InvokeMethod gives an absent value.
    return Get(localBattleID)->InvokeOrLog(methodName, paramData);
}

void ILManager::InvokeUpdateMethod(std::string_view methodName, int localBattleID, std::span<const Value> p) {
    const BattlePtr battle = Get(localBattleID);
    if (battle->Entry().HasMethod(methodName)) battle->Invoke(methodName, p);
}

void ILManager::Update(int localBattleID) {
    const BattlePtr battle = Find(localBattleID);
    if (!battle) return;
    const Value frameTime[] = {Time::GetDeltaTime()};
    // Neither name is looked up first, unlike in InvokeUpdateMethod, so an entry is expected to
    // have both.
    battle->Invoke("UpdateOther");
    battle->Invoke("Update", frameTime);
}

void ILManager::InvokeRegisterAction(const std::string& key, Callback action, int localBattleID) {
    // The battle gets a single list of the key and the common callback. This comes first because
    // it throws when the id has no battle, and then no action is stored.
    InvokeMethodWithParam("RegisterActon", localBattleID, *TransParamObject(MakeList({key, ILCallAction})));
    // Registering a key again replaces its action, for the other battles too.
    actionDic[key] = std::move(action);
}

void ILManager::ForwardEvent(const std::string& key, const Value& data) const {
    const auto action = actionDic.find(key);
    if (action == actionDic.end()) Throw<KeyError>("The battle event {} has no forwarder", key);
    action->second(key, data);
}

ListPtr ILManager::TransParamObject(const ListPtr& paramData) {
    constexpr size_t mostArguments = 6;
    const size_t count = Require(paramData).size();
    if (count > mostArguments) throw ArgumentError("参数过多 无法支持");
    if (count == 0) return nullptr;
    // One argument passes as it is, and more are copied into a list of their own. So [a] stays
    // [a], [a, b, c] becomes [[a, b, c]], an empty list gives null and seven arguments throw.
    return count == 1 ? paramData : MakeList({std::make_shared<List>(*paramData)});
}

void ILManager::Destroy(int localBattleID) {
    // The entry must still be under its id here, since the call finds it there. Without a battle
    // this does nothing, and the steps below still run.
    InvokeMethod("Destroy", localBattleID);
    StopCopyingErrors();
    Dispose(localBattleID);
}

void ILManager::Dispose(int localBattleID) {
    _dictMgr.erase(localBattleID);
    // Gives up only the manager's share. A call under way holds its battle, and through it the
    // module, until it returns.
    if (_dictMgr.empty()) appdomain.reset();
}

void ILManager::LogCallBack(std::string_view condition, std::string_view stackTrace, LogType type) {
    constexpr size_t longestTrace = 500;
    if (type != LogType::Error && type != LogType::Exception) return;
    // The set keeps each text once, so an error repeated every frame is copied the first time
    // only. Cutting the trace bounds the size of a record, and a shorter trace is kept whole.
    const auto [text, isNew] =
        repeatRecord.insert(fmt::format("{}\n{}", condition, stackTrace.substr(0, longestTrace)));
    if (isNew) LogManager::instance().LogInfo(*text);
}

void ILManager::StopCopyingErrors() {
    Console::MessageReceived().Remove(std::exchange(logListener, 0));
    // Lets an error already seen be copied again after the next load.
    repeatRecord.clear();
}

// A restart may bring new tables and a new module, which a battle that the scripts left behind must not keep out.
void ILManager::OnScriptsClosing() {
    callBack = nullptr;
    // The entries are dropped without a call of their Destroy method.
    _dictMgr.clear();
    appdomain.reset();
    compiledCode.reset();
    StopCopyingErrors();
}

}  // namespace zorva
