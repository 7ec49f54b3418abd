/*
 * Owns adopted assets by instance id and passes each destroyed one to the World for freeing.
 * Unloading repeats until a round finds no asset without handles.
 */
#include "engine/assets/AssetStore.h"

#include <vector>

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace zorva::engine {

Asset* AssetStore::Adopt(std::unique_ptr<Asset> asset) {
    const int id = Require(asset).GetInstanceID();
    // The id was read beforehand because the pointer is moved away here.
    return assets.emplace(id, std::move(asset)).first->second.get();
}

void AssetStore::Destroy(Asset& asset) {
    auto entry = assets.extract(asset.GetInstanceID());
    if (!entry) return;
    asset.MarkDestroyed();
    Engine::Get<World>().Bury(std::move(entry.mapped()));
}

void AssetStore::DestroyAll() {
    while (!assets.empty()) Destroy(*assets.rbegin()->second);
}

void AssetStore::UnloadUnusedIfRequested() {
    if (!std::exchange(isUnloadRequested, false)) return;
    // Freeing one asset drops the handles that it holds, which may leave others unused.
    World& world = Engine::Get<World>();
    do {
        // If only an unused material holds a texture, round one destroys the material, and round
        // two frees it and finds the texture.
        world.FreeDestroyed();
    } while (DestroyUnused());
}

bool AssetStore::DestroyUnused() {
    std::vector<Asset*> unused;
    for (const auto& [id, asset] : assets) {
        if (asset->HandleCount() == 0) unused.push_back(asset.get());
    }
    // Destroy changes the map, so it cannot run inside the loop above.
    for (Asset* asset : unused) Destroy(*asset);
    return !unused.empty();
}

}  // namespace zorva::engine
