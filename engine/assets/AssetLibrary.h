#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"
#include "engine/scene/EngineObject.h"

namespace zorva {
class Type;
}

namespace zorva::engine {

/// A set of files by asset path, and the objects imported from them so far, which it keeps from being unloaded as
/// unused. The base of bundles, of the packaged resources and of the packer's content folder.
class AssetLibrary {
public:
    virtual ~AssetLibrary() = default;

    virtual bool HasFile(const std::string& path) const = 0;
    /// Throws when there is no such file.
    virtual ByteArray ReadFile(const std::string& path) const = 0;

    /// The file's objects, the main one first. Imports it unless that is done; throws an error that names the file.
    std::vector<EngineObject*> Load(const std::string& path);
    /// The same, but a failure is logged and gives nothing.
    std::vector<EngineObject*> TryLoad(const std::string& path);

protected:
    /// The library that holds a file which `referrer` refers to: this one, an open bundle or the packaged resources.
    /// Warns and gives null when there is none.
    virtual AssetLibrary* Resolve(const std::string& referrer, const std::string& target);

    /// Destroys all that was imported.
    void DestroyLoaded();
    void ForgetLoaded() { loaded.clear(); }

private:
    friend class ImportContext;

    struct LoadedFile {
        std::vector<Handle<EngineObject>> objects;
        bool isImporting = false;
    };

    void Import(const std::string& path);
    void Record(const std::string& path, EngineObject* object) { loaded[path].objects.emplace_back(object); }
    void Discard(const std::string& path);

    std::map<std::string, LoadedFile> loaded;
};

/// The first of the objects that has this class and name, where null and "" match any. A template also stands for the
/// components of its root.
EngineObject* PickAsset(const std::vector<EngineObject*>& objects, const Type* type, std::string_view name = {});

/// False for import settings and scenes, which are not loaded as assets.
bool IsAssetFile(std::string_view path);

}  // namespace zorva::engine
