#include "app/boot/GameManager.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/PathData.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/files/PersistentFileUtil.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Timers.h"
#include "engine/scene/Transform.h"
#include "net/socket/SocketConnection.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/native/NativeServices.h"
#include "resources/CommonAssetManager.h"
#include "resources/ExtendAssetMono.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/files/InstalledFiles.h"
#include "resources/pools/PoolManager.h"
#include "resources/unpack/DecompressPackage.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "ui/widgets/controls/PublicPress.h"
#include "ui/widgets/controls/TouchManager.h"
#include "ui/widgets/graphics/RichLabelManager.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "ui/windows/layers/UIManager.h"
#include "world/map/WorldMapBaseQuad.h"
#include "world/scenes/LevelManager.h"

namespace zorva {
namespace {

using namespace engine;

constexpr float FirstPollDelay = 0.2f;
constexpr float PollInterval = 0.3f;
constexpr float LongestWait = 10;
constexpr int NativeRestartDelayMs = 500;

GameObject* ChildOf(GameObject& parent, std::string_view name) {
    const Transform* child = parent.GetTransform()->Find(name);
    return child ? child->GetGameObject() : nullptr;
}

void LogCleanUp(std::string_view owner) {
    Console::Log(fmt::format("{}数据资源清理----------------------", owner));
}

/// These steps run the scripts' hooks, and a failing one must not leave the client half torn down.
void CloseGame() {
    constexpr char where[] = "The soft restart";
    RunGuarded(where, [] { EventManager::instance().SendEvent(GameEventType::APPLICATION_RESTART, {}, MakeList()); });
    ui::PublicPress::onPublicPressEvent = nullptr;
    LogCleanUp("WebUIAtlasManager");
    ui::WebUIAtlasManager::instance().DestroyAll();
    LogCleanUp("WinsManager");
    RunGuarded(where, [] { ui::WinsManager::instance().KillAllWin(); });
    LogCleanUp("LevelManager");
    RunGuarded(where, [] { LevelManager::instance().Destroy(); });
}

void ReleaseAssets() {
    PoolManager::instance().ClearPool();
    CommonAssetManager::DestroyAll();
    LogCleanUp("AssetManager");
    AssetManager::DestroyAll();
}

}  // namespace

void GameManager::Describe(TypeBuilder<GameManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Field("gameStart", &GameManager::gameStart)
        .Field("uiRoot", &GameManager::uiRoot)
        .Method("InitRestartObject", &GameManager::InitRestartObject)
        .Method("HideRestartObject", &GameManager::HideRestartObject)
        .Method("RestartGame", &GameManager::RestartGame)
        .Method("ShowErrorAndRefresh", &GameManager::ShowErrorAndRefresh)
        .Method("DllUpdateRestartGame", &GameManager::DllUpdateRestartGame)
        .Method("QuitGame", &GameManager::QuitGame)
        .Method("BtnFixGame", &GameManager::BtnFixGame)
        .Method("FixGame", &GameManager::FixGame)
        .Method("ClearAllCache", &GameManager::ClearAllCache);
}

GameManager& GameManager::instance() {
    return Engine::Get<GameManager>();
}

void GameManager::InitRestartObject() {
    _restaring = false;
    if (_restartObject) return;
    if (GameObject* cover = GameObject::Find("ResetGameObject_System")) {
        _restartObject = ChildOf(*cover, "ChildGameObject");
        _restartCamera = ChildOf(*cover, "ResetGameObject_System_Camera");
        DontDestroyOnLoad(cover);
    }
}

void GameManager::SwitchCover(bool isOn) {
    if (_restartCamera) _restartCamera->SetActive(isOn);
    ExtendAssetMono::Clear();
    if (_restartObject) _restartObject->SetActive(isOn);
}

void GameManager::RestartGame() {
    if (_restaring) return;
    CrashReporter::AddSceneData("RestartGame", "yes");
    _restaring = true;
    _useTime = 0;
    ShowRestartObject();
    Console::Log("重启游戏-----------------------------------------------");
    PollAfter(FirstPollDelay);
}

// On the unscaled clock: a game that stands still can restart too.
void GameManager::PollAfter(float seconds) {
    timers::After(
        seconds, [this] { CheckCanRestartGame(); }, TimeBase::Unscaled);
}

void GameManager::CheckCanRestartGame() {
    _useTime += PollInterval;
    if (AssetManager::GetAssetBundleLoadingCount() < 1 || _useTime > LongestWait) return ReadyRestartGame();
    PollAfter(PollInterval);
}

// The roots go at the end of this frame, and the start scene comes no sooner than the next.
void GameManager::ReadyRestartGame() {
    Console::Log("等待资源耗时:" + FloatToString(_useTime));
    CloseGame();
    _restaring = false;  // Only now: a restart that a closing script asks for is this one.
    DestroyRoots();
    timers::CancelAll();
    EventManager::instance().Init();
    ReleaseAssets();
    SceneManager::CancelRequests();  // A scene asked for while the restart waited has lost its bundle.
    LevelManager::instance().ResetLoginScene();
    if (WorldMapBaseQuad::configTable) WorldMapBaseQuad::configTable->Clear();
    net::SocketConnection::instance().Disconnect(false, true, 0);
    if (LuaManager::OPEN_DYNAMIC_DOWN) DynamicDownManager::instance().StopThread();
    ui::RichLabelManager::intance().ClearAll();
}

void GameManager::DestroyRoots() {
    Destroy(std::exchange(gameStart, nullptr).get());
    Destroy(std::exchange(uiRoot, nullptr).get());
    if (ui::TouchManager::Instance) Destroy(ui::TouchManager::Instance->GetGameObject());
    ui::UIManager::Instance().OnGameRestart();
}

void GameManager::ShowErrorAndRefresh(const std::string& errorTips) {
    timers::CancelAll();
    if (_restaring) PollAfter(PollInterval);  // Its poll was among them.
    ui::WinsManager::instance().CloseWin(ui::WinsPreFabType::WAITINGPANEL, true);
    GameGlobalData::instance().callLuaFun("ConfirmBoxPanelManager", "OpenNoClose", errorTips, Value(),
                                          Callback(this, &GameManager::RestartGame), true);
}

void GameManager::DllUpdateRestartGame() {
    Console::Log("DllUpdateRestartGame-----------------------------------------------");
    if (AndroidBright::instance) CallIfPresent(AndroidBright::instance->androidCall, "DoRestart", NativeRestartDelayMs);
}

void GameManager::QuitGame() {
    Console::Log("关闭游戏-----------------------------------------------");
    AndroidBright::instance->QuitGame();
}

void GameManager::BtnFixGame() {
    PersistentFileUtil::DeleteFile(PathData::URL_FIXGAME_FILE);
    PersistentFileUtil::WriteFile(PathData::URL_FIXGAME_FILE, std::string_view("fixgame"));
}

void GameManager::FixGame(bool restart) {
    Console::Log("执行 FixGame");
    InstalledFiles::DeleteAll();
    PersistentFileUtil::DeleteFile(InstalledFiles::ListPath());  // Should its folder have resisted.
    DecompressPackage::DelAllCopyFile();
    if (restart) RestartGame();
}

void GameManager::ClearAllCache() {
    InstalledFiles::DeleteBundles();
}

}  // namespace zorva
