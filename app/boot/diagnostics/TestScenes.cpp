/*
 * Components for test scenes. TestBattleLua brings up the hosts, the local data and the Lua side
 * in Start, lets StartScripts set up the UI and run the main script, and then drives the managers
 * and the scripts from Update. TestBattleCS only carries settings, which other code reaches
 * through Instance.
 */
#include "app/boot/diagnostics/TestScenes.h"

#include "app/battle/view/TDBattleMonoUtil.h"
#include "app/boot/FrameSteps.h"
#include "app/boot/Hosts.h"
#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/store/LocalData.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "resources/AssetManager.h"
#include "runtime/MainThread.h"
#include "runtime/ServerTimeManager.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "scripting/lua/LuaState.h"
#include "ui/widgets/controls/TouchManager.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/camera/CameraManager.h"
#include "ui/windows/layers/LayerManager.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva {

using namespace engine;

void TestBattleLua::Describe(TypeBuilder<TestBattleLua>& type) {
    type.Base<Behaviour>()
        .Field("LevelID", &TestBattleLua::LevelID)
        .Field("isStarted", &TestBattleLua::isStarted)
        .Field("isWin", &TestBattleLua::isWin)
        .Field("resType", &TestBattleLua::resType)
        .Field("endZombieGuid", &TestBattleLua::endZombieGuid);
}

void TestBattleLua::require(std::string_view path) {
    // Runs in the state of luaSvr, which must be set by then; the same holds for doString.
    Require(LuaManager::luaSvr).State().doFile(path);
}

void TestBattleLua::doString(std::string_view value) {
    Require(LuaManager::luaSvr).State().doString(value);
}

// The order matters: the hosts, this instance and the local data are set up before InitLua, whose
// callback goes on to run the scripts.
void TestBattleLua::Start() {
    InstallHosts();
    // A scene that already carries the component keeps its own, with its settings.
    GetGameObject()->GetOrAddComponent<TDBattleMonoUtil>();
    Instance = this;
    DontDestroyOnLoad(GetGameObject());
    LocalData::instance().InitData();
    // Added before InitLua, so that the event is heard even when the scripts send it while they
    // start.
    EventManager::instance().AddHandler(GameEventType::START_GAME_LUA_MAIN, {this, &TestBattleLua::OnRegOver});
    LuaManager::InitLua(&StartScripts);
}

// Handed to InitLua as its callback, and static because it needs nothing of the component. The UI
// managers are initialised before StartMain, so the main script can use them from its first line.
void TestBattleLua::StartScripts() {
    ui::CameraManager::instance().init();
    ui::LayerManager::instance().init();
    ui::UIManager::Instance().Init();
    ui::TouchManager::Init();
    LuaManager::StartMain();
    // Follows StartMain, so that the main script has run before its functions are looked up.
    LuaManager::CacheMainFunctions();
    GameGlobalData::instance().initLuaData();
}

void TestBattleLua::Update() {
    // Set again in each update, so a rate set elsewhere lasts until the next update at most.
    Application::targetFrameRate = 0;
    // Comes before the managers and the scripts, so that they work with this frame's times.
    RefreshTimeCaches();
    ui::WinsManager::instance().Update();
    AssetManager::Update();
    // Passes the time in thousandths: 2.5 becomes 2500.
    ServerTimeManager::instance().UpdateTime(Time::GetTime() * 1000);
    // Last, so that the scripts see the windows, assets and server time as updated for this frame.
    CallMainUpdate();
}

void TestBattleCS::Describe(TypeBuilder<TestBattleCS>& type) {
    using Self = TestBattleCS;
    type.Base<Behaviour>()
        .Field("ForceBattleID", &Self::ForceBattleID)
        .Field("ForceAISeed", &Self::ForceAISeed)
        .Field("ForceEmbattledSeed", &Self::ForceEmbattledSeed)
        .Field("ForceBattledSeed", &Self::ForceBattledSeed)
        .Field("ForceInitSeed", &Self::ForceInitSeed)
        .Field("ForceTreadCount", &Self::ForceTreadCount)
        .Field("LimitLevelMinID", &Self::LimitLevelMinID)
        .Field("LimitLevelMaxID", &Self::LimitLevelMaxID)
        .Field("TestRound", &Self::TestRound)
        .Field("TerminationFrameCount", &Self::TerminationFrameCount)
        .Field("EmbattledCount", &Self::EmbattledCount)
        .Field("DeltaTime", &Self::DeltaTime)
        .Field("currentInitSeed", &Self::currentInitSeed)
        .Field("IsProfiling", &Self::IsProfiling)
        .Field("IsRunUpdate", &Self::IsRunUpdate)
        .Field("IsRunReport", &Self::IsRunReport)
        .Field("IsSimulatePreEmbattled", &Self::IsSimulatePreEmbattled)
        .Field("MinValue", &Self::MinValue)
        .Field("MaxValue", &Self::MaxValue);
}

TestBattleCS* TestBattleCS::Instance() {
    // Off the main thread the scene is not searched, so the result there is null until a component
    // has woken or the main thread has found one.
    if (_instance || !MainThread::IsMainThread()) return _instance.get();
    for (const Transform* root : Engine::Get<World>().GetAllRoots()) {
        // The first root with such a component decides; the loop then passes over the rest without
        // searching them. The find is kept, so later calls return at once while it lives.
        if (!_instance) _instance = root->GetComponentInChildren<TestBattleCS>(true);
    }
    return _instance.get();
}

void TestBattleCS::Awake() {
    // Replaces one that Instance found by searching.
    _instance = this;
    DontDestroyOnLoad(GetGameObject());
}

}  // namespace zorva
