/*
 * Moves the game from one scene to another. `LoadLevel` runs the hooks before the switch, fetches
 * the common assets and the scene's bundle, and asks the engine for the scene. The engine's loaded
 * event then leads to `FinishSwitch`, which disposes the old scene object, clears caches and
 * initialises the new one. Additive scenes take a shorter path without that clean-up and are
 * tracked by name beside the single scene. Scene objects have to be registered for their hooks to
 * run; a name without one is passed over. `Destroy` raises a counter that silences the callbacks
 * of loads still under way.
 */
#include "world/scenes/LevelManager.h"

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/files/File.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "platform/telemetry/BigDataManager.h"
#include "resources/AssetManager.h"
#include "resources/CommonAssetManager.h"
#include "ui/widgets/graphics/SpriteSheetData.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "world/scenes/SceneBase.h"

namespace zorva {

using namespace engine;

namespace {

std::string WithSuffix(std::string_view simpleName) {
    return std::string(simpleName).append(SceneSuffix);
}

// Cuts off fractions of a millisecond: from 12.0 s to 12.3456 s gives 345.
int64_t MillisecondsSince(double realSeconds) {
    return static_cast<int64_t>((Time::GetRealtimeAsDouble() - realSeconds) * 1000);
}

void ReleaseUnusedAssets() {
    CommonAssetManager::CheckAssetDestroy();
    Resources::UnloadUnusedAssets();
    ui::WebUIAtlasManager::instance().CheckUnLoad();
    ui::SpriteSheetData::CheckUnusedCache(false);
}

}  // namespace

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    const auto nameOrNil = [](const LevelManager& levels) {
        return levels.curSceneName.empty() ? Value() : Value(levels.curSceneName);
    };
    type.StaticProperty("instance", [] { return &instance(); })
        .Property("curSceneName", nameOrNil,
                  [](LevelManager& levels, std::string name) { levels.curSceneName = std::move(name); })
        .Property("curScene", &LevelManager::curScene)
        .Method("Init", &LevelManager::Init)
        .Method("AddSVO", &LevelManager::AddSVO)
        .Method("GetSceneByName", &LevelManager::GetSceneByName)
        .Method("LoadLevel", &LevelManager::LoadLevel, {nullptr, true, nullptr})
        .Method("LoadAddLevel", &LevelManager::LoadAddLevel)
        .Method("UnLoadAddLevel", &LevelManager::UnLoadAddLevel)
        .Method("Destroy", &LevelManager::Destroy)
        .Method("ResetLoginScene", &LevelManager::ResetLoginScene)
        .StaticMethod("GetSceneName", &GetSceneName);
}

LevelManager& LevelManager::instance() {
    return Engine::Get<LevelManager>();
}

LevelManager::LevelManager() {
    // The handle is tested on each event, so one that comes after the manager has gone does
    // nothing.
    SceneManager::SceneLoaded().Add([levels = Handle(this)](Scene* scene, LoadSceneMode mode) {
        if (levels) levels->LevelLoadComplete(scene->GetName(), mode);
    });
}

void LevelManager::Init() {
    // The engine reports names without the suffix, while this class compares them with it: "City"
    // is kept as "City.scene".
    _gameStartScene = WithSuffix(SceneManager::GetActiveScene()->GetName());
}

std::string LevelManager::GetSceneName(std::string_view path) {
    return std::string(Path::GetFileNameWithoutExtension(path));
}

std::string LevelManager::GetScenePath(const std::string& name) const {
    return (name == _gameStartScene ? "Assets/ResourcesLib/Resources/" : "Assets/ResourcesData/Scenes/") + name;
}

// The registry.

void LevelManager::AddSVO(const std::string& name, ScenePtr scene) {
    if (name.empty()) {
        LogManager::instance().LogWarning("场景名称不能为空");
    } else if (_sceneMap.Contains(name)) {
        LogManager::instance().LogWarning("已经包含场景：" + name);
    } else if (scene) {
        _sceneMap.Add(name, std::move(scene));
    }
}

LevelManager::ScenePtr LevelManager::GetSceneByName(std::string_view name) const {
    const ScenePtr* scene = _sceneMap.Find(name);
    return scene ? *scene : nullptr;
}

LevelManager::ScenePtr LevelManager::GetSceneBySimpleName(std::string_view name) const {
    // An empty name would leave the bare suffix to search for, which the first registered name
    // with that suffix would match.
    if (name.empty()) return nullptr;
    const std::string fileName = WithSuffix(name);
    for (const auto& [registeredName, scene] : _sceneMap) {
        if (Contains(registeredName, fileName)) return scene;
    }
    return nullptr;
}

void LevelManager::RunHook(const std::string& sceneName, void (IScene::*hook)(bool), bool isSameScene) const {
    // The local pointer shares ownership, so the object outlives its hook even if the hook empties
    // the registry.
    if (const ScenePtr scene = GetSceneByName(sceneName)) (*scene.*hook)(isSameScene);
}

// Single loads.

void LevelManager::LoadLevel(const std::string& sceneName, const std::vector<std::string>& commonAssetPaths,
                             bool /*isClearSceneAsset*/, const Callback& oneAction) {
    if (_isSceneChange) return;
    // Both names move on before the hooks run, so a hook that reads `curScene` already gets the
    // scene being entered. Loading "City.scene" from itself makes the two names equal, and both
    // hooks are told true.
    _lastSceneName = std::exchange(curSceneName, sceneName);
    RunHook(_lastSceneName, &IScene::BeforeDispose, _lastSceneName == sceneName);
    RunHook(sceneName, &IScene::BeforeInit, _lastSceneName == sceneName);
    // This path needs no bundle. It leaves `_isSceneChange` down and does not use the common
    // assets.
    if (sceneName == _gameStartScene) return RequestSingleLoad(sceneName);  // It is packaged.

    _isSceneChange = true;
    if (PredefineUtil::IS_RESOURCES || commonAssetPaths.empty()) return LoadSceneBundle();
    // An empty `oneAction` is passed on as an empty callback, because wrapping it would make it
    // look set.
    AssetManager::LoadAssets(commonAssetPaths, UntilDestroy([this] { LoadSceneBundle(); }),
                             oneAction ? UntilDestroy(oneAction) : Callback());
}

Callback LevelManager::UntilDestroy(Callback call) {
    // The count is copied when the load begins. If it was 0 then and `Destroy` has made it 1, the
    // late callback finds the difference and does nothing.
    return [levels = Handle(this), countThen = destroyCount, call = std::move(call)](const Rest& arguments) {
        if (levels && levels->destroyCount == countThen) call.Apply(arguments);
    };
}

void LevelManager::LoadSceneBundle() {
    // The name is read again on arrival. `LoadLevel` cannot have changed it meanwhile, since the
    // raised flag turns such calls away. The flag falls once the engine has been asked, not when
    // the scene is up.
    AssetManager::LoadAsset(GetScenePath(curSceneName), UntilDestroy([this] {
                                RequestSingleLoad(curSceneName);
                                _isSceneChange = false;
                            }));
}

void LevelManager::RequestSingleLoad(const std::string& sceneName) {
    // Taken after the bundles are there, so the reported time leaves out their loading. Having a
    // value also tells `LevelLoadComplete` that a single load has been requested here.
    _startTime = Time::GetRealtimeAsDouble();
    SceneManager::LoadScene(GetSceneName(sceneName));
}

void LevelManager::LevelLoadComplete(const std::string& simpleName, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Additive) {
        if (const ScenePtr scene = GetSceneBySimpleName(simpleName)) scene->Init(_lastSceneName == simpleName);
        return;
    }
    // The start scene's objects make this manager while they wake, in time to hear of that first load.
    const bool isFirstScene = !_startTime && WithSuffix(simpleName) == _gameStartScene;
    // With "Login.scene" as the start scene and no request so far, a report of "Login" ends here,
    // as there is nothing to leave. After a request the same report finishes a switch.
    if (!isFirstScene) FinishSwitch();
}

void LevelManager::FinishSwitch() {
    // Disposal and its event come before the clean-up, so that what the old scene lets go of can
    // already count as unused.
    RunHook(_lastSceneName, &IScene::Dispose, _lastSceneName == curSceneName);
    EventManager::instance().SendEvent(GameEventType::SCENE_CHANGE_DISPOSE);

    const double cleanUpStart = Time::GetRealtimeAsDouble();
    ui::WinsManager::instance().CheckDispose(false);
    // Both spans start at `cleanUpStart`: 40 ms for the windows and 60 ms for the rest are sent as
    // 40 and 100.
    const int64_t windowsTime = MillisecondsSince(cleanUpStart);
    ReleaseUnusedAssets();
    const int64_t cleanUpTime = MillisecondsSince(cleanUpStart);

    // Copied before `Init` runs, because that hook may start another load and overwrite
    // `_startTime`. A load that was not requested here has no start time and is measured from the
    // clean-up.
    const double requestTime = _startTime.value_or(cleanUpStart);
    RunHook(curSceneName, &IScene::Init, _lastSceneName == curSceneName);
    EventManager::instance().SendEvent(
        GameEventType::UPLOAD_INFO, {},
        MakeList({BigDataType::SCENE_CHANGE_TIME, cleanUpTime, windowsTime, MillisecondsSince(requestTime)}));
}

// Additive loads.

void LevelManager::LoadAddLevel(const std::string& sceneName) {
    // The name is entered even when no object is registered for it, with null as its value, so a
    // second request for a scene that is already in is still turned away.
    if (_isSceneChange || !_aliveAddScene.TryAdd(sceneName, GetSceneByName(sceneName))) return;
    awaitedAddScenes.insert(sceneName);
    RunHook(sceneName, &IScene::BeforeInit, _lastSceneName == sceneName);
    AssetManager::LoadAsset(GetScenePath(sceneName), UntilDestroy([this, sceneName] {
                                // An unload in the meantime has taken the name out, and the
                                // arriving bundle is then ignored. Loading, unloading and loading
                                // again leaves two callbacks but one name, so the engine is asked
                                // once.
                                if (awaitedAddScenes.erase(sceneName) > 0)
                                    SceneManager::LoadScene(GetSceneName(sceneName), LoadSceneMode::Additive);
                            }));
}

void LevelManager::UnLoadAddLevel(const std::string& sceneName) {
    if (!_aliveAddScene.Contains(sceneName)) return;
    RunHook(sceneName, &IScene::BeforeDispose, curSceneName == sceneName);
    // Nothing erased means that the bundle callback took the name out and asked the engine for the
    // scene. Otherwise the engine has not been asked, and there is nothing to unload.
    const bool hasArrived = awaitedAddScenes.erase(sceneName) == 0;
    if (hasArrived) SceneManager::UnloadScene(GetSceneName(sceneName));
    RunHook(sceneName, &IScene::Dispose, curSceneName == sceneName);
    _aliveAddScene.Remove(sceneName);
}

void LevelManager::Destroy() {
    // The keys are copied, so a hook that unloads an additive scene does not disturb the loop. The
    // hooks have to run before `_sceneMap` is cleared, since `RunHook` looks the objects up there.
    std::vector<std::string> leaving = _aliveAddScene.Keys();
    leaving.push_back(curSceneName);
    for (const std::string& name : leaving) {
        RunHook(name, &IScene::BeforeDispose, curSceneName == name);
        RunHook(name, &IScene::Dispose, curSceneName == name);
    }
    curSceneName.clear();
    _aliveAddScene.Clear();
    awaitedAddScenes.clear();
    _sceneMap.Clear();
    _isSceneChange = false;
    ++destroyCount;
}

}  // namespace zorva
