#pragma once

#include "base/Value.h"
#include "resources/bundles/Dependencies.h"

namespace zorva {

class ABAdapter;
class ABAsset;

/// Loads an asset inside the call, from bundles that are installed or packaged as they are. Owned by the asset manager.
class LoadSyncAB {
public:
    explicit LoadSyncAB(ABAdapter& adapter) : _abAdapter(adapter) {}

    /// Takes a full resource path.
    Value JLoadSyncFromFile(const std::string& pathName, bool isABPackage);
    /// Opens them, makes the parent their user, and gives their real paths.
    std::vector<std::string> LoadDependencies(const Dependencies& dependencies, const std::string& parentPath);

private:
    std::shared_ptr<ABAsset> Open(const ResVOPtr& record, bool isDependency);

    ABAdapter& _abAdapter;
};

}  // namespace zorva
