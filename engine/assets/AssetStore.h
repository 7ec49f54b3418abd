#pragma once

#include <map>
#include <memory>

#include "engine/assets/Asset.h"

namespace zorva::engine {

/// The engine service that owns the adopted assets.
class AssetStore {
public:
    Asset* Adopt(std::unique_ptr<Asset> asset);
    /// Does nothing for an asset that it does not own.
    void Destroy(Asset& asset);
    void DestroyAll();

    /// Waits for the end of the frame, when nobody has a plain pointer in hand.
    void RequestUnloadUnused() { isUnloadRequested = true; }
    void UnloadUnusedIfRequested();

private:
    bool DestroyUnused();

    /// By instance id.
    std::map<int, std::unique_ptr<Asset>> assets;
    bool isUnloadRequested = false;
};

}  // namespace zorva::engine
