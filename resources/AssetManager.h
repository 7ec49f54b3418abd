#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"

namespace zorva {

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleManifest;
class Behaviour;
}  // namespace engine

class ABAdapter;
class ABAsset;
class ResVO;

/// Is called with `(const Value& asset, const Value& parm)`. The asset is an engine object, a list of all the bundle's
/// assets for a sprite load, or absent for a scene and for what could not be loaded.
using LoadCallback = Callback;

/// The one way to load assets and texts by resource path. Main thread only; its state lasts as long as the engine.
///
/// An asynchronous load takes a path with or without "Assets/ResourcesData". It calls back inside the call when the
/// bundle is open, else from a later `Update`, having downloaded what was missing; it never calls back for an unknown
/// path or after a failed download. A synchronous load takes a path without the root and only reads what is there.
class AssetManager : public Object {
public:
    static void Describe(TypeBuilder<AssetManager>& type);

    /// The root component, on which this layer and others run their routines.
    static Handle<engine::Behaviour> gameStartMono;
    // For the scripts.
    static std::string replace_assetbundleName;
    static std::string package_version;
    static std::string& streamingAssets();

    /// Calls back with the manifest. When that is unreadable, it shows an alert instead.
    static void LoadAllManifest(const Callback& callback);
    static engine::AssetBundleManifest* GetManifest();
    /// Direct and indirect ones, by manifest name; nothing while there is no manifest.
    static std::optional<std::vector<std::string>> GetAllDependencies(const std::string& manifestName);
    /// Once a frame.
    static void Update();

    static void LoadAsset(std::string_view path, const LoadCallback& action, const Value& parm = {});
    /// `oneAction(asset, parm)` for each arrival, `allAction(parm)` after the last. A path given twice throws.
    static void LoadAssets(const std::vector<std::string>& paths, const Callback& allAction,
                           const LoadCallback& oneAction = {}, const Value& parm = {});
    static void LoadSpritesAsset(std::string_view path, const LoadCallback& action, const Value& parm = {});
    /// Missing files are fetched in the background: the lower the index, the sooner; from 999 on in a class apart.
    static void LoadAssetBackground(std::string_view path, const LoadCallback& action, const Value& parm,
                                    bool isABPackage, int backgrounpIndex);
    static void LoadSpriteAssetBackground(std::string_view path, const LoadCallback& action, const Value& parm,
                                          int backgrounpIndex);

    // These give nothing for what is not there.
    static Value LoadAssetSync(std::string_view path);
    /// Scripts ("LuaScript/X.lua") and "_jit" tables come unscrambled.
    static BytesPtr LoadTextFileByteSync(std::string_view path);
    static std::optional<std::string> LoadTextFileStringSync(std::string_view path);
    /// The bytes as they are stored.
    static BytesPtr LoadTextBytes(std::string_view path);

    /// Whether the version lists know the path's bundle.
    static bool HasAsset(std::string_view path);
    /// Whether a plain file of the current list is in persistent storage.
    static bool HasAssetsInNotAB(std::string_view name);
    // By real path, the key of the registry.
    static bool HasAB(std::string_view realPath);
    static std::shared_ptr<ABAsset> GetAB(std::string_view realPath);
    static Value GetAssetsByPath(std::string_view key);
    /// Whether the record's file can be had without a download.
    static bool CheckResExists(const ResVO& resVO);
    /// Whether the path's files are being downloaded, or wait for it.
    static bool CheckPathNeedDown(std::string_view path, float& progress, int& totalSize);
    static int GetAssetBundleLoadingCount();

    /// The bundle that the engine already holds for the record.
    static engine::AssetBundle* GetAssetBundleFromSystem(const ResVO* resVO);
    // A packaged path leads into the asset pack when that has the file.
    static engine::AssetBundle* AssetBundle_LoadFromFile(const std::string& path);
    static std::shared_ptr<engine::AssetBundleCreateRequest> AssetBundle_LoadFromFileAsync(const std::string& path);
    /// Of the bytes from which the record's bundle would be opened now. Throws when they can't be read.
    static std::string GetBundleFileMD5(const ResVO& resVO);

    /// Lets go of the asset, however often it was loaded. Its bundle is unloaded with its last asset.
    static void DestroyAsset(std::string_view path);
    /// Holds back the callbacks of a one-file bundle until it is asked for again.
    static void StopLoadAsset(std::string_view path);
    static void ClearAsset(std::string_view /*path*/) {}
    /// For the soft restart: unloads everything, forgets the manifest, and gives up the downloads and writes under way
    /// without calling anybody back.
    static void DestroyAll();
    /// Makes the first bundle a dependency of the second, and of it alone. Both are full bundle resource paths.
    static bool AddCustomLoadDependencies(std::string_view assetPath, std::string_view parentPath);
    /// Fetches one file ahead of its use, and reports by events.
    static void DownLoadAsset(const std::shared_ptr<ResVO>& resVO);

    static ABAdapter& abAdapter();
    /// Whether queued bundles are opened at once, or one a frame in the background.
    static bool isSyncLoadAB();
    static void SetSyncLoadAB(bool isSync);

    static std::string DoAliasPath(std::string path) { return path; }
    static void InitAliasVersion();
    /// In lower case, unlike the digests of the version lists.
    static std::string GetMD5WithString(std::string_view text);
    static void ClearEditorRes();
    static void AssetPackLoadManifestError(const Value& param);
};

}  // namespace zorva
