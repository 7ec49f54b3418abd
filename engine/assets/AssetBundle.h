#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleFile.h"
#include "engine/scene/AsyncOperation.h"

namespace zorva::engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;
class Routine;

/// An open bundle. The engine owns it until `Unload`; keep a Handle. The bundles that its files refer to must be open
/// when those files are first loaded. Nothing here throws for a bad file: the error is logged and nothing is given.
class AssetBundle final : public Asset, public AssetLibrary {
public:
    static void Describe(TypeBuilder<AssetBundle>& type);

    /// Null when the file is missing or damaged, or when a bundle of the same name is open.
    static AssetBundle* LoadFromFile(const std::string& path, int64_t offset = 0);
    /// Reads a few megabytes a frame, from the next frame on.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string path, int64_t offset = 0);
    static std::vector<AssetBundle*> GetAllLoaded();
    static void UnloadAll(bool unloadAllLoadedObjects);

    /// Use the functions above.
    explicit AssetBundle(BundleFile content);

    /// `name` is an asset path, or a file name with or without its suffix. Gives the file's main asset, or the first
    /// of the given class; the same object each time. Null, silently, when there is none.
    EngineObject* LoadAsset(const std::string& name, const Type* type = nullptr);
    /// Every asset of every file, in the order of the paths.
    std::vector<EngineObject*> LoadAllAssets();
    /// These import one file a frame.
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name);
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

    bool Contains(const std::string& name) const { return FindPath(name) != nullptr; }
    /// The asset path for a name, or null.
    const std::string* FindPath(const std::string& name) const;
    /// The paths, without scenes and import settings.
    std::vector<std::string> GetAllAssetNames() const;

    /// Closes the bundle at once. Its loaded objects are destroyed with it, or else live on as assets without a file.
    void Unload(bool unloadAllLoadedObjects);

    bool HasFile(const std::string& path) const override { return files.contains(path); }
    ByteArray ReadFile(const std::string& path) const override;

private:
    friend class AssetBundleCreateRequest;

    static AssetBundle* Open(BundleFile content);
    std::shared_ptr<AssetBundleRequest> LoadAsync(std::vector<std::string> paths);

    std::map<std::string, ByteArray> files;
    std::map<std::string, std::string> pathsByShortName;
};

/// A bundle that is being opened. Shared between the engine and the caller.
class AssetBundleCreateRequest final : public AsyncOperation {
public:
    static void Describe(TypeBuilder<AssetBundleCreateRequest>& type);

    AssetBundleCreateRequest(std::string path, int64_t offset) : path(std::move(path)), offset(offset) {}

    /// Finishes the work at once if it is not done. Null when the open failed.
    AssetBundle* GetAssetBundle();

private:
    friend class AssetBundle;

    static Routine Run(std::shared_ptr<AssetBundleCreateRequest> request);
    void Advance(size_t byteCount);

    std::string path;
    int64_t offset;
    std::unique_ptr<BundleFileReader> reader;
    Handle<AssetBundle> bundle;
};

/// Assets that are being loaded from a bundle. Shared between the engine and the caller.
class AssetBundleRequest final : public AsyncOperation {
public:
    static void Describe(TypeBuilder<AssetBundleRequest>& type);

    /// What has been loaded so far, and the first of that.
    std::vector<EngineObject*> GetAllAssets() const;
    EngineObject* GetAsset() const { return assets.empty() ? nullptr : assets.front().get(); }

private:
    friend class AssetBundle;

    static Routine Run(std::shared_ptr<AssetBundleRequest> request, Handle<AssetBundle> bundle,
                       std::vector<std::string> paths);

    std::vector<Handle<EngineObject>> assets;
};

}  // namespace zorva::engine
