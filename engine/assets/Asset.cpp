/*
 * Connects assets to the engine's store, which takes ownership of adopted ones and carries out
 * their destruction.
 */
#include "engine/assets/Asset.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Cloning.h"

namespace zorva::engine {

void Asset::Describe(TypeBuilder<Asset>& type) {
    type.Base<EngineObject>();
}

Asset* Asset::Clone() const {
    return AdoptAsset(CloneAsset(*this));
}

void Asset::DestroyNow() {
    // Does nothing when the engine has no store.
    if (AssetStore* store = Engine::Find<AssetStore>()) store->Destroy(*this);
}

// An asset has no place in a scene, so the placement is ignored.
EngineObject* Asset::Duplicate(const Placement&) {
    return Clone();
}

std::unique_ptr<Asset> CreateAsset(const Type& type) {
    // This check is what makes the static_cast below valid.
    if (!type.Is(TypeOf<Asset>())) Throw<CastError>("{} is not an asset", type.Name());
    return std::unique_ptr<Asset>(static_cast<Asset*>(type.Create().release()));
}

Asset* AdoptAsset(std::unique_ptr<Asset> asset) {
    return Engine::Get<AssetStore>().Adopt(std::move(asset));
}

}  // namespace zorva::engine
