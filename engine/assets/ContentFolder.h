#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/assets/FolderLibrary.h"

namespace zorva::engine {

/// The packer's view of unpacked content: it loads files as the client would, to check them and to learn what they
/// refer to. Needs an Engine (but no window) and every class that the content uses registered.
class ContentFolder final : public FolderLibrary {
public:
    /// Asset paths are relative to `root`, but for those of the packaged resources, which lie in `resourcesFolder`.
    ContentFolder(std::string root, std::string resourcesFolder);
    ~ContentFolder() override;

    /// The asset paths of the other files that this asset or scene refers to directly. Throws an error that names the
    /// file and the place for anything that would not load, a dangling reference included.
    std::set<std::string> FindReferences(const std::string& path);

private:
    std::optional<std::string> Locate(const std::string& path) const override;
    AssetLibrary* Resolve(const std::string& referrer, const std::string& target) override;

    std::string root;
    std::string resourcesFolder;
    std::map<std::string, std::set<std::string>> references;
};

}  // namespace zorva::engine
