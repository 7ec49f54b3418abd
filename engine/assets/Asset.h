#pragma once

#include <memory>
#include <utility>

#include "engine/scene/EngineObject.h"

namespace zorva::engine {

/// The base of textures, meshes, materials, text assets and whatever else is not part of a scene.
///
/// An asset made by `NewAsset` or loaded from a file belongs to the engine. It lives until `Destroy`, until its bundle
/// is unloaded with its objects, or until `UnloadUnusedAssets` finds that no handle refers to it; so whoever keeps one
/// beyond the frame keeps a `Handle`. An asset that is a member or a local belongs to its maker, and `Destroy` leaves
/// it alone.
class Asset : public EngineObject {
public:
    static void Describe(TypeBuilder<Asset>& type);

protected:
    /// The copy that `Instantiate` gives. By default a new object of this class with the same stored members.
    virtual Asset* Clone() const;

private:
    friend class AssetStore;

    void DestroyNow() final;
    EngineObject* Duplicate(const Placement& placement) final;
};

/// A new asset of a registered class, which nobody owns yet. Throws for any other type.
std::unique_ptr<Asset> CreateAsset(const Type& type);

/// Hands an asset over to the engine.
Asset* AdoptAsset(std::unique_ptr<Asset> asset);

template <class T, class... Args>
T* NewAsset(Args&&... args) {
    return static_cast<T*>(AdoptAsset(std::make_unique<T>(std::forward<Args>(args)...)));
}

}  // namespace zorva::engine
