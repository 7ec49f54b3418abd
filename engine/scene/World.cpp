/*
 * Owns scenes and objects and takes them down in stages: a request is queued, DestroyRequested
 * carries it out, Release or RemoveScene hands the memory to Bury, and FreeDestroyed lets it go.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace zorva::engine {

// AddScene fills loadedScenes, so that member must stay declared before activeScene.
World::World() : activeScene(&AddScene("")) {}

Scene& World::AddScene(std::string name) {
    return *loadedScenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void World::RemoveScene(Scene& scene) {
    const auto place = std::ranges::find(loadedScenes, &scene, &std::unique_ptr<Scene>::get);
    // The local owner keeps `scene` valid for the calls below, while the list and the choice of a
    // new active scene no longer include it.
    std::unique_ptr<Scene> removed = std::move(*place);
    loadedScenes.erase(place);
    if (activeScene == &scene) activeScene = loadedScenes.back().get();
    scene.DestroyObjects();
    scene.Retire();
    Bury(std::move(removed));
}

std::vector<Transform*> World::GetAllRoots() const {
    std::vector<Transform*> roots;
    const auto append = [&](const Scene& scene) { roots.insert(roots.end(), scene.roots.begin(), scene.roots.end()); };
    for (const auto& scene : loadedScenes) append(*scene);
    append(persistentScene);
    return roots;
}

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    object->worldSlot = objects.size();
    return objects.emplace_back(std::move(object)).get();
}

void World::Release(GameObject& object) {
    const size_t slot = object.worldSlot;
    // Fills the gap with the last object, so nothing else shifts. Releasing slot 1 of 4 moves the
    // object from slot 3 to slot 1 and updates its worldSlot.
    std::swap(objects[slot], objects.back());
    objects[slot]->worldSlot = slot;
    Bury(std::move(objects.back()));
    objects.pop_back();
}

void World::DestroyRequested() {
    // The hooks may ask for more.
    for (size_t i = 0; i < requested.size(); ++i) DestroyImmediate(requested[i].get());
    requested.clear();
}

// Each pointer leaves the list before its destructor runs, since burying more may reallocate the
// list.
void World::FreeDestroyed() {
    // A destructor may destroy more.
    for (size_t i = 0; i < destroyed.size(); ++i) std::exchange(destroyed[i], nullptr).reset();
    destroyed.clear();
}

void World::ShutDown() {
    isShuttingDown = true;
    DestroyRequested();
    // Hooks may create objects during a pass, so passes repeat until none is left. Templates are
    // not among GetAllRoots and are destroyed separately.
    while (!objects.empty()) {
        for (Transform* root : GetAllRoots()) DestroyImmediate(root->GetGameObject());
        templateScene.DestroyObjects();
    }
}

}  // namespace zorva::engine
