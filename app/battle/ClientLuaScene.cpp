/*
 * Ties a scene's script to battle 0 through the engine's callbacks. Awake creates the script
 * instance, Start makes the battle, and OnBattleReady hands the script the scene and looks up its
 * update hook. Frames reach the script only after that, while fixed steps go straight to the
 * battle manager. OnDestroy ends the script first and the battle after it.
 */
#include "app/battle/ClientLuaScene.h"

#include "app/battle/ILManager.h"
#include "base/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "runtime/MainThread.h"
#include "scripting/host/LuaManager.h"

namespace zorva {

using namespace engine;

constexpr int sceneBattleId = 0;

void ClientLuaScene::Describe(TypeBuilder<ClientLuaScene>& type) {
    type.Base<Behaviour>()
        .Field("luaPath", &ClientLuaScene::luaPath)
        .Field("isDebug", &ClientLuaScene::isDebug)
        .Field("_luaInstance", &ClientLuaScene::_luaInstance)
        .Transient()
        .Field("luaRun", &ClientLuaScene::luaRun)
        .Field("isWin", &ClientLuaScene::isWin)
        .Field("resType", &ClientLuaScene::resType)
        .Field("endZombieGuid", &ClientLuaScene::endZombieGuid)
        .Field("isMainThread", &ClientLuaScene::isMainThread)
        .Hidden()
        .Method("Dispose", &ClientLuaScene::Dispose);
}

void ClientLuaScene::Awake() {
    if (!MainThread::MainTreadGameObject()) MainThread::Initialize();
    endZombieGuid.clear();
    // A provisional answer for a script that asks IsIL in its Awake. InvokeUseIL sets the mode
    // anew in Start.
    if (!isMainThread) ILManager::instance().useIL = !LuaManager::isDebugDevelop;
    const std::shared_ptr<LuaSvr> server = LuaManager::luaSvr;
    if (luaPath.empty() || !server) return;

    _luaInstance = server->GetLuaTable(luaPath);
    if (const LuaFunctionPtr awake = Require(_luaInstance).GetFunction("Awake")) awake->call(_luaInstance);
}

void ClientLuaScene::Start() {
    if (!_luaInstance) return;
    if (isMainThread) return OnBattleReady();
    // The callback runs inside this call. If the module does not load it never runs, so `_isStart`
    // stays false and Update does nothing.
    ILManager::instance().InvokeUseIL({this, &ClientLuaScene::OnBattleReady}, LuaManager::ilRun, true, sceneBattleId);
}

void ClientLuaScene::OnBattleReady() {
    if (const LuaFunctionPtr startScene = _luaInstance ? _luaInstance->GetFunction("StartScene") : nullptr)
        startScene->call(_luaInstance, Screen::GetHeight(), Screen::GetWidth(), this);
    if (!_luaInstance) return;  // The script has disposed the scene.
    _isStart = true;
    m_updateFun = _luaInstance->GetFunction("Update");
    m_fixUpdateFun = _luaInstance->GetFunction("FixedUpdate");
}

void ClientLuaScene::Update() {
    // The copy keeps the function alive when the script calls Dispose from its own update, which
    // clears the member.
    const LuaFunctionPtr update = m_updateFun;
    if (_isStart && update && update->IsAlive()) update->call(_luaInstance);
}

void ClientLuaScene::FixedUpdate() {
    ILManager::instance().FixedUpdate(sceneBattleId);
}

void ClientLuaScene::OnDestroy() {
    // The script goes first, while the battle that it may still call exists.
    RunGuarded("ClientLuaScene.Dispose", [this] { Dispose(); });
    ILManager::instance().Destroy(sceneBattleId);
}

void ClientLuaScene::Dispose() {
    _isStart = false;
    endZombieGuid.clear();
    resType = -1;
    isWin = false;
    // A script whose Dispose calls back into this method stops here, and the outer call finishes
    // the work.
    if (!_luaInstance || isDisposing) return;

    if (const LuaFunctionPtr dispose = _luaInstance->GetFunction("Dispose")) {
        isDisposing = true;
        dispose->call(_luaInstance);
        isDisposing = false;
    }
    _luaInstance = nullptr;
    m_updateFun = m_fixUpdateFun = nullptr;
}

}  // namespace zorva
