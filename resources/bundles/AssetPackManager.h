#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"

namespace zorva {

/// Where a packaged file lies.
struct AssetPackPathVO {
    /// The file that holds it; empty when the lookup failed.
    std::string path;
    uint64_t offset = 0;
    /// The name that was asked for, when the lookup failed.
    std::string assetName;

    bool assetPackRes() const { return !path.empty(); }
};

/// Finds packaged files in the store's asset pack, when the app came with one. Its state lasts as long as the engine.
struct AssetPackManager {
    static constexpr char ASSET_PACK[] = "abPack1";

    /// Switches asset-pack mode on, asks for the pack once, and calls back at once.
    static void Init(const Callback& callBack);
    static bool openState();
    /// `assetName` is relative to the packaged files.
    static AssetPackPathVO GetAssetPath(const std::string& assetName);

private:
    static void LoadAssetPackCoroutine();
    static void LoadAssetPackCallBack();
};

}  // namespace zorva
