/*
 * Imports files on first use and keeps handles to their objects, so that a later load gives the
 * same ones. Load calls Import, which runs the file's importer; that one records objects through
 * ImportContext and may come back to Load, here or in another library, for files that it refers
 * to. When an import fails, its recorded objects are destroyed and the error goes on under the
 * file's path.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>

#include "base/Type.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/device/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace zorva::engine {
namespace {

/// A file that is imported because another refers to it nests on the stack.
constexpr int MostNestedImports = 64;
// Counts across all libraries, since a chain of references can lead from one to another.
int nestedImports = 0;

}  // namespace

std::vector<EngineObject*> AssetLibrary::Load(const std::string& path) {
    // A new entry has no objects and so leads to an import, as does one whose main object has been
    // destroyed. The loss of another object does not, so the loop below skips dead handles.
    const LoadedFile& file = loaded[path];
    // Files may refer to each other: one that is half imported gives what it has so far.
    if (!file.isImporting && (file.objects.empty() || !file.objects.front())) Import(path);

    std::vector<EngineObject*> objects;
    for (const Handle<EngineObject>& object : loaded[path].objects) {
        if (object) objects.push_back(object.get());
    }
    return objects;
}

std::vector<EngineObject*> AssetLibrary::TryLoad(const std::string& path) {
    std::vector<EngineObject*> objects;
    RunGuarded("", [&] { objects = Load(path); });
    return objects;
}

void AssetLibrary::Import(const std::string& path) {
    // The mark must be set before the importer runs, or a circular reference would start the same
    // import again.
    loaded[path] = {.isImporting = true};
    ++nestedImports;
    try {
        // Thrown inside the block, so that the handler takes the count back.
        if (nestedImports > MostNestedImports) throw FormatError("the chain of references is too long");
        if (!IsAssetFile(path)) throw FormatError("this is no asset");
        ImportContext file(*this, path);
        FindImporter(path)(file);
    } catch (const std::exception& error) {
        --nestedImports;
        Discard(path);
        // Paths pile up on the way out: when a needs b and b fails, the message reads "a: b:
        // reason".
        Throw<FormatError>("{}: {}", path, error.what());
    }
    --nestedImports;
    loaded[path].isImporting = false;
}

void AssetLibrary::Discard(const std::string& path) {
    const auto entry = loaded.extract(path);
    if (!entry) return;
    for (const Handle<EngineObject>& object : entry.mapped().objects) DestroyImmediate(object.get());
}

void AssetLibrary::DestroyLoaded() {
    while (!loaded.empty()) Discard(loaded.begin()->first);
}

AssetLibrary* AssetLibrary::Resolve(const std::string& referrer, const std::string& target) {
    if (HasFile(target)) return this;
    for (AssetBundle* bundle : AssetBundle::GetAllLoaded()) {
        if (bundle->HasFile(target)) return bundle;
    }
    if (AssetLibrary& packaged = Resources::GetLibrary(); packaged.HasFile(target)) return &packaged;
    Console::LogWarning(fmt::format("{} refers to {}, which is in no open bundle", referrer, target));
    return nullptr;
}

EngineObject* PickAsset(const std::vector<EngineObject*>& objects, const Type* type, std::string_view name) {
    for (EngineObject* object : objects) {
        if (!object || (!name.empty() && object->GetName() != name)) continue;
        if (!type || object->GetType().Is(*type)) return object;
        // The name was compared with the root's, so a component is found under the name of its
        // template.
        const auto* root = dynamic_cast<GameObject*>(object);
        if (Component* component = root ? root->FindComponent(*type) : nullptr) return component;
    }
    return nullptr;
}

bool IsAssetFile(std::string_view path) {
    return !path.ends_with(ImportSettingsSuffix) && !path.ends_with(SceneSuffix);
}

}  // namespace zorva::engine
