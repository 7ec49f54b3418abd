#pragma once

#include "resources/AssetManager.h"

namespace zorva {

/// Keeps the assets that the scripts name as common, one to a bundle, loaded for a while after their bundle has lost
/// its last user. Main thread only; its state lasts as long as the engine.
class CommonAssetManager : public Object {
public:
    static void Describe(TypeBuilder<CommonAssetManager>& type);

    /// In seconds.
    static inline int defaultAliveTime = 300;

    /// Replaces the registrations.
    static void InitGameCommonAssets(const std::vector<std::string>& paths);
    /// Skips a path without a bundle. Throws at a path, or a bundle, that is registered already.
    static void AppendGameCommonAssets(const std::vector<std::string>& paths);
    /// At 0 or less the asset is never released.
    static void SetAssetAliveTime(std::string_view assetPath, int seconds);

    static bool IsCommonAsset(std::string_view assetPath);
    static bool IsCommonAbsAset(std::string_view bundleKey);
    /// Throws unless the path is registered, as do the two loads.
    static void CheckCommonAsset(std::string_view assetPath);
    static void LoadCommonAsset(std::string_view assetPath, const LoadCallback& action, const Value& parm = {});
    /// Calls back with the atlas's sprite sheet, or with nothing.
    static void LoadCommonSprites(const std::string& assetPath, const LoadCallback& action, const Value& parm,
                                  int backgroundIndex);

    /// The bundle has been opened, which ends its idle time.
    static void AbAssetLoad(const ABAsset& bundle);
    /// The bundle has lost its last user, which starts its idle time.
    static void AbAssetFree(const ABAsset& bundle);
    static void SetABAssetFree(std::string_view path);
    /// Releases the assets that have been idle for their alive time.
    static void CheckAssetDestroy();
    /// Forgets the idle times, but not the registrations.
    static void DestroyAll();
};

}  // namespace zorva
