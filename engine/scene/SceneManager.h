#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Notification.h"
#include "engine/scene/Scene.h"

namespace zorva::engine {

inline constexpr std::string_view SceneSuffix = ".scene";

enum class LoadSceneMode { Single, Additive };

/// Loads and unloads scenes. Requests are carried out in order at the start of the next frame.
class SceneManager {
public:
    static void Describe(TypeBuilder<SceneManager>& type);

    /// `name` has no folder and no suffix; the scene is looked for in the open bundles, then among the packaged
    /// resources. A single load first destroys the objects of all loaded scenes. A scene that is missing or malformed
    /// is logged as an error and changes nothing.
    static std::shared_ptr<AsyncOperation> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// The only loaded scene can't be unloaded.
    static std::shared_ptr<AsyncOperation> UnloadScene(std::string name);

    /// Drops the loads and unloads that were asked for and have not run yet; their operations never complete.
    static void CancelRequests();

    /// Where new top-level objects go. Before the first load it is a scene without a name.
    static Scene* GetActiveScene();
    /// Null when it is not loaded.
    static Scene* GetSceneByName(std::string_view name);

    /// Raised after the creation and enable hooks of the scene's objects and before their Start.
    static Notification<Scene*, LoadSceneMode>& SceneLoaded();
    /// Raised with the name once the objects are destroyed.
    static Notification<std::string>& SceneUnloaded();

private:
    friend class Engine;

    static void RunRequests();
};

}  // namespace zorva::engine
