#pragma once

#include "resources/AssetManager.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/resources/support/ResourceClient.h"

namespace zorva::testing {

/// An engine whose asset manager runs on content that the test writes:
///
///     WriteAsset("UI/Shop.prefab", R"({"children": [{"name": "Title"}]})");
///     StartResources();
///     auto* shop = Load("UI/Shop.prefab").As<engine::GameObject>();
///
/// The classes that the content uses must be registered before it is packed. `AssetManager::Update` runs every frame.
class ResourceTest : public virtual EngineTest {
protected:
    ResourceTest();

    /// `path` is below "Assets/ResourcesData".
    void WriteAsset(std::string_view path, std::string_view bytes) const;
    /// Packs the content, or another folder, into the package, and runs the client until the scripts would start.
    void StartResources() { StartResources(content.Path()); }
    void StartResources(const std::string& contentFolder);
    /// The same on the package as it is.
    void StartClient();
    /// A soft restart.
    void RestartResources();
    /// Loads asynchronously, and steps until the answer comes.
    static Value Load(std::string_view path);

    /// Its "pack.json" at first ships every bundle loose, which needs no unpack.
    TempFolder content;
    ResourceClient client;
};

}  // namespace zorva::testing
