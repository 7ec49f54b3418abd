/*
 * Maps asset paths to two folders on disk and notes which files refer to which. FindReferences
 * loads a file or builds a scene, and Resolve collects the targets as a side effect of that.
 */
#include "engine/assets/ContentFolder.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace zorva::engine {

ContentFolder::ContentFolder(std::string root, std::string resourcesFolder)
    : root(std::move(root)), resourcesFolder(std::move(resourcesFolder)) {}

ContentFolder::~ContentFolder() {
    // The base class would only drop its handles, and the imported objects would stay behind.
    DestroyLoaded();
}

std::set<std::string> ContentFolder::FindReferences(const std::string& path) {
    if (path.ends_with(SceneSuffix)) {
        TreeBuilder neverActivated(Engine::Get<World>().GetTemplateScene());
        BuildScene(*this, path, neverActivated);
    } else if (IsAssetFile(path)) {
        Load(path);
    }
    return references[path];
}

std::optional<std::string> ContentFolder::Locate(const std::string& path) const {
    if (!path.starts_with(Resources::PathPrefix)) return root + "/" + path;
    return resourcesFolder + "/" + path.substr(Resources::PathPrefix.size());
}

AssetLibrary* ContentFolder::Resolve(const std::string& referrer, const std::string& target) {
    if (!HasFile(target)) Throw<KeyError>("there is no file {}", target);
    // A file may name its own assets, and that is no dependency. The note outlives the load, so
    // asking again gives the same set without a new import.
    if (target != referrer) references[referrer].insert(target);
    return this;
}

}  // namespace zorva::engine
