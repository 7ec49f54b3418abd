/*
 * Finds assets by name among the loose files under the application's data path. FindFiles turns a
 * name into asset paths, the library loads each of them, and Locate maps such a path to a place on
 * disk. The functions share one library that the engine holds, so an alias set once also counts in
 * later lookups.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/FolderLibrary.h"
#include "engine/device/Application.h"

namespace zorva::engine {
namespace {

class PackagedLibrary final : public FolderLibrary {
public:
    /// The asset paths of the files whose name without suffix is this one.
    std::vector<std::string> FindFiles(std::string_view name) const {
        const std::string path = fmt::format("{}{}", Resources::PathPrefix, name);
        // Locate has a result here, because the path was just given the prefix that it looks for.
        const std::string folder(Path::GetDirectoryName(*Locate(path)));
        std::vector<std::string> found;
        if (!IsPlainPath(path) || !Directory::Exists(folder)) return found;
        for (const std::string& file : Directory::GetFiles(folder)) {
            // For the name "ui/button", an asset file "button.png" in the folder "ui" is found as
            // "Resources/ui/button.png".
            if (!IsAssetFile(file) || Path::GetFileNameWithoutExtension(file) != Path::GetFileName(name)) continue;
            found.push_back(fmt::format("{}{}", path, Path::GetExtension(file)));
        }
        return found;
    }

    std::string alias;

private:
    std::optional<std::string> Locate(const std::string& path) const override {
        // With the alias "Art/", "Art/a.png" leads to the same file as "Resources/a.png". An empty
        // alias must be ruled out first: every path starts with it, so "Resources/" would stay in
        // the path and be added twice.
        const std::string_view prefix =
            !alias.empty() && path.starts_with(alias) ? std::string_view(alias) : Resources::PathPrefix;
        if (!path.starts_with(prefix)) return std::nullopt;
        return fmt::format("{}/{}{}", Application::GetDataPath(), Resources::PathPrefix, path.substr(prefix.size()));
    }
};

}  // namespace

void Resources::Describe(TypeBuilder<Resources>& type) {
    // A function pointer would lose the default argument of Load.
    type.StaticMethod("Load", [](std::string_view name, const Type* wanted) { return Load(name, wanted); }, {nullptr})
        .StaticMethod("LoadAll", &LoadAll)
        .StaticMethod("UnloadUnusedAssets", &UnloadUnusedAssets);
}

EngineObject* Resources::Load(std::string_view name, const Type* type) {
    return PickAsset(LoadAll(name), type);
}

std::vector<EngineObject*> Resources::LoadAll(std::string_view name) {
    PackagedLibrary& library = Engine::Get<PackagedLibrary>();
    std::vector<EngineObject*> all;
    for (const std::string& path : library.FindFiles(name)) {
        std::ranges::copy(library.TryLoad(path), std::back_inserter(all));
    }
    return all;
}

void Resources::UnloadUnusedAssets() {
    Engine::Get<AssetStore>().RequestUnloadUnused();
}

void Resources::SetAlias(std::string prefix) {
    Engine::Get<PackagedLibrary>().alias = std::move(prefix);
}

AssetLibrary& Resources::GetLibrary() {
    return Engine::Get<PackagedLibrary>();
}

}  // namespace zorva::engine
