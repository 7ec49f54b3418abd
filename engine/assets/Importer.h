#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"
#include "core/json/JSONNode.h"
#include "engine/assets/Asset.h"

namespace zorva {
class Type;
}

namespace zorva::engine {

class AssetLibrary;

/// A file "X.png" may have settings for its importer beside it, as JSON in "X.png.import".
inline constexpr std::string_view ImportSettingsSuffix = ".import";

/// One file while it is being turned into assets. Whatever an importer throws is reported under the file's path, and
/// the assets that it had added are destroyed.
class ImportContext {
public:
    ImportContext(AssetLibrary& library, std::string path);

    const std::string& GetPath() const { return path; }
    /// The file name without its suffix.
    std::string GetName() const;
    ByteSpan GetBytes() const { return bytes; }
    /// The file as JSON; throws unless it is well formed.
    JSONNode ParseJson() const;
    /// An empty object when the file has no settings.
    JSONNode GetSettings() const;

    /// Makes an asset of this file. The first is the file's main asset; "path#name" refers to any of them.
    template <class T, class... Args>
    T* Add(std::string name, Args&&... args) {
        T* asset = NewAsset<T>(std::forward<Args>(args)...);
        asset->SetName(std::move(name));
        AddObject(asset);
        return asset;
    }
    void AddObject(EngineObject* object);

    /// The asset that a reference in this file names (see docs/engine.md), loading it if need be. Null for one in a
    /// bundle that is not open. MemberReader.h reads whole values, references included.
    EngineObject* LoadReference(std::string_view reference, const Type& wanted);

private:
    AssetLibrary& library;
    std::string path;
    ByteArray bytes;
};

using Importer = void (*)(ImportContext& file);

/// `suffix` includes the dot and is matched in any case. A file without an importer is a TextAsset.
void RegisterImporter(std::string_view suffix, Importer importer);
Importer FindImporter(std::string_view path);

/// Lets files refer to the engine's own assets of a class as "builtin:Name". `find` gives null for an unknown name.
using BuiltInFinder = Asset* (*)(std::string_view name);
void RegisterBuiltInAssets(const Type& type, BuiltInFinder find);

}  // namespace zorva::engine
