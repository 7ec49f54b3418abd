/*
 * Fills the table of atlas descriptions and steps the animated map quads frame by frame. A quad
 * joins through AddItem, which stores its place in the list on the quad itself, so RemoveItem can
 * empty that place without a search. Update walks the list and, where it met an empty place, lets
 * CloseGaps pack the list and renumber the quads.
 */
#include "world/map/WorldMapBaseQuad.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentBatch.h"
#include "resources/AssetManager.h"
#include "world/map/TexturePackConfig.h"

namespace zorva {

using engine::Engine;

void WorldMapBaseQuad::Describe(TypeBuilder<WorldMapBaseQuad>& type) {
    type.Base<engine::Behaviour>()
        .StaticField("configTable", &configTable)
        .StaticMethod("LoadPackConfig", &LoadPackConfig)
        .Method("UpdateHandler", &WorldMapBaseQuad::UpdateHandler);
}

void WorldMapBaseQuad::LoadPackConfig(const List& urlList, const List& nameList) {
    for (size_t index = 0; index < urlList.size(); ++index) {
        const std::string& url = urlList[index].AsText();
        const std::optional<std::string> text = AssetManager::LoadTextFileStringSync(url);
        if (!text) Throw<IoError>("The atlas description \"{}\" can't be read", url);
        Require(configTable).Add(At(nameList, index).AsText(), std::make_shared<TexturePackConfig>(*text));
    }
}

void WorldMapBaseQuad::OnDestroy() {
    WorldMapUpdateManager::RemoveItem(*this);
}

void WorldMapUpdateManager::AddItem(WorldMapBaseQuad& behaviour) {
    if (behaviour.updateSlot) return;
    auto& list = Engine::Get<WorldMapUpdateManager>().behaviourList;
    behaviour.updateSlot = list.size();
    list.emplace_back(&behaviour);
}

void WorldMapUpdateManager::RemoveItem(WorldMapBaseQuad& behaviour) {
    if (const std::optional<size_t> slot = std::exchange(behaviour.updateSlot, std::nullopt))
        Engine::Get<WorldMapUpdateManager>().behaviourList[*slot].reset();
}

void WorldMapUpdateManager::Update() {
    auto& manager = Engine::Get<WorldMapUpdateManager>();
    bool hasGaps = false;
    // The count is taken before the first step, so a quad that joins during the pass waits for the
    // next one. Going by index also copes with a list that grows meanwhile.
    for (size_t slot = 0, count = manager.behaviourList.size(); slot < count; ++slot) {
        WorldMapBaseQuad* quad = manager.behaviourList[slot].get();
        hasGaps |= !quad;
        if (quad && quad->GetGameObject()->IsActiveInHierarchy())
            engine::RunHook(*quad, "UpdateHandler", [quad] { quad->UpdateHandler(); });
    }
    if (hasGaps) manager.CloseGaps();
}

void WorldMapUpdateManager::CloseGaps() {
    std::erase(behaviourList, nullptr);
    // The stored places must follow the move: with place 1 of 0 to 2 empty, the quad at 2 now
    // lives at 1.
    for (size_t slot = 0; slot < behaviourList.size(); ++slot) behaviourList[slot]->updateSlot = slot;
}

}  // namespace zorva
