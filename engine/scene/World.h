#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zorva::engine {

/// The engine service that owns the scenes and all game objects, and carries out deferred destruction.
class World {
public:
    World();

    Scene& GetActiveScene() const { return *activeScene; }
    void SetActiveScene(Scene& scene) { activeScene = &scene; }
    Scene& GetPersistentScene() { return persistentScene; }
    Scene& GetTemplateScene() { return templateScene; }
    /// In the order of loading; neither of the two above is among them.
    const std::vector<std::unique_ptr<Scene>>& GetLoadedScenes() const { return loadedScenes; }
    Scene& AddScene(std::string name);
    /// Destroys its objects too. Another scene must be loaded.
    void RemoveScene(Scene& scene);
    /// The top-level objects of the loaded scenes, then those that survive scene loads.
    std::vector<Transform*> GetAllRoots() const;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void Release(GameObject& object);

    void RequestDestruction(EngineObject& object) { requested.emplace_back(&object); }
    void DestroyRequested();
    /// Keeps a destroyed object's memory until the end of the frame, since its own code may still be running.
    void Bury(std::unique_ptr<Object> object) { destroyed.push_back(std::move(object)); }
    void FreeDestroyed();

    /// Destroys everything. Objects that the hooks create meanwhile never become active, so this ends.
    void ShutDown();
    bool IsShuttingDown() const { return isShuttingDown; }

private:
    Scene persistentScene{"Persistent"};
    Scene templateScene{"Templates", true};
    std::vector<std::unique_ptr<Scene>> loadedScenes;
    Scene* activeScene;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Handle<EngineObject>> requested;
    std::vector<std::unique_ptr<Object>> destroyed;
    bool isShuttingDown = false;
};

}  // namespace zorva::engine
