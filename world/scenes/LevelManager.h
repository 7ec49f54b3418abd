#pragma once

#include <optional>
#include <set>

#include "base/Callback.h"
#include "engine/scene/SceneManager.h"

namespace zorva {

class IScene;

/// Switches scenes: loads their bundles, runs the hooks of their scene objects, which it owns, and clears the caches
/// after each switch. A scene's name is its file name, such as "City.scene". Owned by the engine.
class LevelManager : public Object {
public:
    using ScenePtr = std::shared_ptr<IScene>;

    static void Describe(TypeBuilder<LevelManager>& type);
    static LevelManager& instance();

    LevelManager();

    /// Takes the active scene as the start scene.
    void Init();

    /// The first object of a name stays.
    void AddSVO(const std::string& name, ScenePtr scene);
    ScenePtr GetSceneByName(std::string_view name) const;
    /// The first whose name contains this one with the suffix.
    ScenePtr GetSceneBySimpleName(std::string_view name) const;
    ScenePtr curScene() const { return GetSceneByName(curSceneName); }

    /// Loads the common assets, giving each to `oneAction`, and then the scene in place of all others. Until its bundle
    /// has arrived, further loads are ignored.
    void LoadLevel(const std::string& sceneName, const std::vector<std::string>& commonAssetPaths = {},
                   bool isClearSceneAsset = true, const Callback& oneAction = {});
    void LoadAddLevel(const std::string& sceneName);
    void UnLoadAddLevel(const std::string& sceneName);

    /// For the soft restart: disposes and forgets the scene objects, and gives up the loads under way.
    void Destroy();
    void ResetLoginScene() { LoadLevel(_gameStartScene); }

    /// Without folder and suffix, as the engine names a scene.
    static std::string GetSceneName(std::string_view path);
    std::string GetScenePath(const std::string& name) const;

    /// The single scene that is up or being loaded; empty for none.
    std::string curSceneName;

private:
    void RunHook(const std::string& sceneName, void (IScene::*hook)(bool), bool isSameScene) const;
    /// A callback that does nothing once `Destroy` has run.
    Callback UntilDestroy(Callback call);
    void LoadSceneBundle();
    void RequestSingleLoad(const std::string& sceneName);
    void LevelLoadComplete(const std::string& simpleName, engine::LoadSceneMode mode);
    void FinishSwitch();

    OrderedMap<std::string, ScenePtr> _sceneMap;
    std::string _lastSceneName;
    bool _isSceneChange = false;
    OrderedMap<std::string, ScenePtr> _aliveAddScene;
    /// Those of them whose bundles have not arrived.
    std::set<std::string> awaitedAddScenes;
    std::string _gameStartScene;
    /// When the engine was last asked for a single load, in real seconds.
    std::optional<double> _startTime;
    int destroyCount = 0;
};

}  // namespace zorva
