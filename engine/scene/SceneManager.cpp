/*
 * Queues scene loads and unloads, and carries them out when RunRequests is called. The caller gets
 * an operation that completes once its request has been run. A load builds the scene, removes the
 * old ones if the mode is Single, then activates the new objects and tells the listeners.
 */
#include "engine/scene/SceneManager.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/device/Console.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace zorva::engine {
namespace {

struct SceneRequest {
    std::function<void()> work;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneRequests {
    std::vector<SceneRequest> list;
};

// The queue and the caller share the operation, so either may let go of it first.
std::shared_ptr<AsyncOperation> Request(std::function<void()> work) {
    return Engine::Get<SceneRequests>()
        .list.emplace_back(std::move(work), std::make_shared<AsyncOperation>())
        .operation;
}

void Remove(Scene& scene) {
    Engine::Get<World>().RemoveScene(scene);
    SceneManager::SceneUnloaded().Raise(scene.GetName());
}

// The new scene is built first, so that one which fails to load leaves the old ones as they are.
void Load(const std::string& name, LoadSceneMode mode) {
    World& world = Engine::Get<World>();
    Scene& scene = world.AddScene(name);
    TreeBuilder builder(scene);
    try {
        BuildSceneByName(name, builder);
    } catch (const std::exception&) {
        // Takes the half-built scene out again before the error goes on to RunRequests.
        world.RemoveScene(scene);
        throw;
    }
    if (mode == LoadSceneMode::Single) {
        // The new scene becomes active before the old ones go. The loop removes from the front
        // until one is left, so the new scene has to be last in the list.
        world.SetActiveScene(scene);
        while (world.GetLoadedScenes().size() > 1) Remove(*world.GetLoadedScenes().front());
        world.DestroyRequested();
    }
    // Creation and enable hooks wait until here, so in Single mode they run after the old scenes
    // are removed. Listeners of SceneLoaded then find the objects activated.
    builder.Activate();
    SceneManager::SceneLoaded().Raise(&scene, mode);
}

void Unload(const std::string& name) {
    Scene* scene = SceneManager::GetSceneByName(name);
    if (!scene) Throw<KeyError>("The scene \"{}\" is not loaded", name);
    // At least one scene stays loaded. A Single load gets by without this check, since its new
    // scene is already in the list.
    if (Engine::Get<World>().GetLoadedScenes().size() == 1) {
        Throw<StateError>("\"{}\" is the only scene and can't be unloaded", name);
    }
    Remove(*scene);
}

}  // namespace

void SceneManager::Describe(TypeBuilder<SceneManager>& type) {
    type.StaticMethod("LoadScene", &LoadScene, {LoadSceneMode::Single})
        .StaticMethod("UnloadScene", &UnloadScene)
        .StaticMethod("GetActiveScene", &GetActiveScene)
        .StaticMethod("GetSceneByName", &GetSceneByName);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string name, LoadSceneMode mode) {
    return Request([name = std::move(name), mode] { Load(name, mode); });
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadScene(std::string name) {
    return Request([name = std::move(name)] { Unload(name); });
}

Scene* SceneManager::GetActiveScene() {
    return &Engine::Get<World>().GetActiveScene();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    // If several loaded scenes share the name, the first in the list is returned.
    for (const auto& scene : Engine::Get<World>().GetLoadedScenes()) {
        if (scene->GetName() == name) return scene.get();
    }
    return nullptr;
}

Notification<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Notification<Scene*, LoadSceneMode> notification;
    return notification;
}

Notification<std::string>& SceneManager::SceneUnloaded() {
    static Notification<std::string> notification;
    return notification;
}

void SceneManager::CancelRequests() {
    if (auto* requests = Engine::Find<SceneRequests>()) requests->list.clear();
}

void SceneManager::RunRequests() {
    auto* requests = Engine::Find<SceneRequests>();
    if (!requests) return;
    // The list is emptied before the work runs, so a request made by a hook or listener waits for
    // the next call and doesn't disturb this loop.
    for (const SceneRequest& request : std::exchange(requests->list, {})) {
        RunGuarded("", request.work);
        // Reached after a failed request too, so a completed operation doesn't prove that the
        // scene was loaded.
        request.operation->Complete();
    }
}

}  // namespace zorva::engine
