#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/EngineObject.h"

namespace zorva::engine {

class AssetLibrary;

/// The packaged resources: the loose files in the package's folder "Resources", which need no bundle. A name is a path
/// in that folder without the file's suffix. What has been loaded stays loaded as long as the engine lives.
class Resources {
public:
    static void Describe(TypeBuilder<Resources>& type);

    /// What the asset paths of these files, by which other files refer to them, begin with.
    static constexpr std::string_view PathPrefix = "Resources/";

    /// The main asset, or the first of the given class. Null when there is none; a malformed file is also logged.
    static EngineObject* Load(std::string_view name, const Type* type = nullptr);
    template <class T>
    static T* Load(std::string_view name);
    /// Every asset of the files of that name.
    static std::vector<EngineObject*> LoadAll(std::string_view name);

    /// At the end of the frame, destroys the engine's assets to which no handle refers.
    static void UnloadUnusedAssets();

    /// For running without bundles: references that begin with `prefix` also lead into the packaged resources.
    static void SetAlias(std::string prefix);

    static AssetLibrary& GetLibrary();
};

template <class T>
T* Resources::Load(std::string_view name) {
    for (EngineObject* asset : LoadAll(name)) {
        if (T* match = dynamic_cast<T*>(asset)) return match;
    }
    return nullptr;
}

}  // namespace zorva::engine
