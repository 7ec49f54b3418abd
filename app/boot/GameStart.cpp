#include "app/boot/GameStart.h"

#include "app/boot/FrameSteps.h"
#include "app/boot/GameManager.h"
#include "app/boot/GameStartProgress.h"
#include "app/boot/Hosts.h"
#include "base/TypeBuilder.h"
#include "core/PathData.h"
#include "core/events/GameEventType.h"
#include "core/files/PersistentFileUtil.h"
#include "core/files/StreamingFileUtil.h"
#include "core/store/LocalData.h"
#include "engine/assets/Resources.h"
#include "engine/device/AppIdentity.h"
#include "engine/device/Application.h"
#include "engine/device/Console.h"
#include "engine/device/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "net/commands/AppFrame.h"
#include "net/commands/GameCommandBase.h"
#include "net/socket/SocketConnection.h"
#include "platform/PlatformHost.h"
#include "platform/PlatformManager.h"
#include "platform/native/NativeServices.h"
#include "platform/telemetry/BigDataManager.h"
#include "resources/AssetManager.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/pools/PoolManager.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"
#include "runtime/MainThread.h"
#include "runtime/ServerTimeManager.h"
#include "runtime/ThreadMonoBehavior.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/controls/TouchManager.h"
#include "ui/widgets/graphics/Effect.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "ui/windows/camera/CameraManager.h"
#include "ui/windows/layers/LayerManager.h"
#include "ui/windows/layers/UIManager.h"
#include "world/map/WorldMapBaseQuad.h"
#include "world/scenes/LevelManager.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {
namespace {

using namespace engine;
using net::SocketConnection;

void InitScreen() {
    Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = true;
    Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = false;
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    Screen::sleepTimeout = Screen::NeverSleep;
    Application::targetFrameRate = GameStart::FrameRate;
}

void InitStorage() {
    StreamingFileUtil::InitStreamPath();
    PersistentFileUtil::InitPersistentPath();
    LocalData::instance().InitData();
}

void ResetScriptHost() {
    LuaManager::DestoryLua();
    LuaManager::isDebugDevelop = GameStart::isDebugDevelop;
    LuaManager::isShowLog = GameStart::isShowLog;
    LuaManager::isGuid = GameStart::isGuid;
    LuaManager::isWorldNetwork = GameStart::isWorldNetwork;
}

void StartCrashReporter() {
    CrashReporter::Start(PlatformSettings::crashReportId);
    CrashReporter::AddSceneData("Appversion", AppIdentity::Current().version);
    CrashReporter::EnableExceptionHandler();
    CrashReporter::AddSceneData("Appversion", AppIdentity::Current().version);
}

void SetShaderTime() {
    static const PropertyId realTime("_RealTime");
    const float time = Time::GetUnscaledTime();
    Shader::Globals().SetVector(realTime, {time / 20, time, time * 2, time * 3});
}

void OfferToQuit() {
    ui::GameAlert::CallAlertWindowTwo("Exit the game?",
                                      XLocalizationManager::instance().GetResourcesLanguage("loading5").value_or(""),
                                      [] { GameManager::instance().QuitGame(); });
}

}  // namespace

void GameStart::Describe(TypeBuilder<GameStart>& type) {
    type.Base<Behaviour>().Field("fpsCounter", &GameStart::fpsCounter);
}

void GameStart::Awake() {
    InstallHosts();
    InitScreen();
    PlatformManager::instance().InitPlatformInfo();
    InitStorage();
    ResetScriptHost();
    InitResources();
    GameManager::instance().InitRestartObject();

    ui::CameraManager::instance().init();
    ui::UIManager::Instance().Init();
    ServerTimeManager::instance().InitTime();
    LevelManager::instance().Init();
    GameVersion::instance().InitGameVersionConfig(false);
    StartCrashReporter();
    KeepAcrossScenes();
    ui::TouchManager::Init();
    RefreshTimeCaches();
    PlatformManager::instance().Init();

    GameGlobalData::instance().isInitGame = true;
    LuaManager::startupTime = Time::GetRealtimeSinceStartup();
    startup.Await();
}

void GameStart::InitResources() {
    ResManager::instance().Init();
    PathData::Init();
    AssetManager::gameStartMono = this;
    PoolManager::instance().ClearPool();
}

void GameStart::KeepAcrossScenes() {
    if (fpsCounter && isShowLog) {
        DontDestroyOnLoad(fpsCounter.get());
    } else {
        Destroy(fpsCounter.get());
    }
    GameManager& game = GameManager::instance();
    game.gameStart = GetGameObject();
    game.uiRoot = GameObject::Find(ui::ConstData::UI_PREFIX);
    DontDestroyOnLoad(game.gameStart.get());
    DontDestroyOnLoad(game.uiRoot.get());
}

void GameStart::Start() {
    ui::LayerManager::instance().init();
    meter.Reset();

    auto* content = Resources::Load<GameObject>(GameStartProgress::ResourceName);
    if (!content) Throw<NullError>("The package has no start-up window \"{}\"", GameStartProgress::ResourceName);
    GameObject* window = Instantiate(content);  // Its creation hook sets the chain going.
    ui::WinsManager::instance().RealyOpenWin(*window, GameStartProgress::WindowPath, ui::eUILayer::Layer_MENU);
    StartupChain::ReportBeginning();
    ui::OutlineEx::UpdateOutlineWidthRate();
}

void GameStart::Update() {
    SetShaderTime();
    RefreshTimeCaches();
    ui::WinsManager::instance().Update();
    AssetManager::Update();
    if (LuaManager::isShowFPS) meter.CountFrame();
    if (startup.IsReadyState() && WasBackKeyReleased()) OfferToQuit();
    CallMainUpdate();
    ThreadMonoBehavior::StaticUpdate();
    GPUSkinningPlayerMono::StaticUpdate();
    WorldMapUpdateManager::Update();
    ServeConnection();
}

// The frame after a resume hands out no responses, so that the scripts can reconnect in place of catching up.
void GameStart::ServeConnection() {
    SocketConnection& connection = SocketConnection::instance();
    if (_checkSocketState == Absence::None) return connection.DispatchResponse();

    const Absence absence = std::exchange(_checkSocketState, Absence::None);
    const bool isFarBehind = connection.GetResponsesCount() >= LuaManager::socketResponseCount;
    const bool reconnect = absence == Absence::Long || (absence == Absence::Medium && isFarBehind);
    EventManager::instance().SendEvent(GameEventType::ON_APPLICATION_PAUSE, {}, MakeList({false, reconnect}));
}

void GameStart::LateUpdate() {
    ui::WebUIAtlasManager::instance().LoopCheck();
}

void GameStart::OnGUI() {
    if (LuaManager::isShowFPS) meter.DrawLabel();
}

void GameStart::OnRenderObject() {
    if (LuaManager::isShowFPS) meter.DrawGraph();
}

void GameStart::OnApplicationPause(bool pauseStatus) {
    SocketConnection::instance().backType = pauseStatus;
    const float now = Time::GetRealtimeSinceStartup();
    if (!pauseStatus && _stopTime > 0) {
        const float away = now - _stopTime;
        _checkSocketState = away >= LuaManager::maxBgTimeout ? Absence::Long
                            : away >= LuaManager::bgTimeout  ? Absence::Medium
                                                             : Absence::Short;
    }
    _stopTime = now;
}

void GameStart::OnApplicationQuit() {
    Console::Log("上报数据资源清理----------------------");
    BigDataManager::instance().StopThread();
    GameManager::instance().RestartGame();  // Shows the cover; the process ends before the teardown.
    Console::Log("Socket数据资源清理----------------------");
    SocketConnection::instance().Shutdown();
    EventManager::instance().SendEvent(GameEventType::APPLICATION_QUIT, {}, MakeList());
    if (LuaManager::OPEN_DYNAMIC_DOWN) {
        Console::Log("DynamicDownManager数据资源清理----------------------");
        DynamicDownManager::instance().StopThread();
    }
}

void GameStart::OnDestroy() {
    Destroy(fpsCounter.get());
    MainThread::Dispose();
    Console::Log("GameStart OnDestroy");
    ThreadMonoBehavior::DestroyThread();
    ui::CameraManager::instance().Destroy();
    net::GameCommandBase::Destroy();
    net::AppFrame::instance().InitGame();
    SocketConnection::instance().ClearEvent();
    SocketConnection::instance().Disconnect(false, true, 0);
}

}  // namespace zorva
