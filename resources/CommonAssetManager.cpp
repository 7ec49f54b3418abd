/*
 * Keeps the bundles of registered assets for a while after they become free, then destroys them.
 * Registering an asset ties its path to one bundle key and gives it an alive time. AbAssetFree
 * stamps the time at which a bundle became free, AbAssetLoad removes the stamp, and
 * CheckAssetDestroy compares the stamps with the alive times. Nothing expires unless
 * CheckAssetDestroy is called again and again. Loading itself is left to AssetManager.
 */
#include "resources/CommonAssetManager.h"

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "resources/ResourceHost.h"
#include "resources/TypeAB.h"
#include "resources/bundles/ABAsset.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

/// A bundle's key is its real path, or without bundles the path of the asset.
struct CommonAssets {
    /// Asset path to bundle key, and back.
    OrderedMap<std::string, std::string> _commonAssetABPathMap;
    // Leads from a bundle back to its single asset, which is why two common assets can't share a
    // bundle.
    OrderedMap<std::string, std::string> _commonAssetPathMap;
    /// Seconds by bundle key.
    OrderedMap<std::string, int> _customAliveTimeMap;
    /// By asset path, the unscaled time at which its bundle became free.
    OrderedMap<std::string, float> _activeTimeMap;
};

CommonAssets& State() {
    return engine::Engine::Get<CommonAssets>();
}

// Gives nothing when the version lists don't know the path; callers skip such an asset or warn.
std::optional<std::string> FindBundleKey(std::string_view path) {
    if (PredefineUtil::IS_RESOURCES) return std::string(path);
    const ResVOPtr record = GameVersion::instance().GetResVOByAssetPath(TypeAB::FullPath(path));
    return record ? std::optional(record->realPath()) : std::nullopt;
}

void ReleaseIfIdleForLong(const std::string& path, float now) {
    CommonAssets& state = State();
    const float* freeSince = state._activeTimeMap.Find(path);
    // A stamp of zero or less counts as not free.
    if (!freeSince || *freeSince <= 0) return;
    const std::string* key = state._commonAssetABPathMap.Find(path);
    // InitGameCommonAssets can drop an asset whose stamp remains. Its alive time is then missing,
    // no bundle is looked up, and the stamp is removed below.
    const int* aliveTime = key ? state._customAliveTimeMap.Find(*key) : nullptr;
    // Zero or a negative time means no release here. The stamp stays, so if the time is raised
    // later, the wait counts from the old stamp.
    if (aliveTime && *aliveTime < 1) return;

    const auto bundle = aliveTime ? AssetManager::GetAB(*key) : nullptr;
    if (!bundle) {
        state._activeTimeMap.Remove(path);
    } else if (bundle->HasDependencies()) {
        // Starts the wait afresh. With an alive time of 60, a bundle freed at 100 but still in
        // this state at a check at 150 is released at 210 at the earliest.
        state._activeTimeMap[path] = now;
    } else if (now - *freeSince >= static_cast<float>(*aliveTime)) {
        // Freed at 100 with 60 seconds to live, it goes at the first check from 160 on. The stamp
        // is left; a later check removes it once the bundle is no longer found.
        AssetManager::DestroyAsset(path);
    }
}

// Anything but a filled list is logged and gives an absent value, which still reaches the caller's
// action.
Value ToSpriteSheet(const std::string& path, const Value& assets) {
    if (assets.IsList() && !assets.AsList()->empty())
        return ResourceHost::Current().MakeSpriteSheet(path, assets.AsList());
    LogManager::instance().LogError("加载图集失败:" + path);
    return {};
}

}  // namespace

void CommonAssetManager::Describe(TypeBuilder<CommonAssetManager>& type) {
    type.StaticField("defaultAliveTime", &defaultAliveTime)
        .StaticMethod("InitGameCommonAssets", &InitGameCommonAssets)
        .StaticMethod("AppendGameCommonAssets", &AppendGameCommonAssets)
        .StaticMethod("SetAssetAliveTime", &SetAssetAliveTime)
        .StaticMethod("IsCommonAsset", &IsCommonAsset)
        .StaticMethod("LoadCommonAsset", &LoadCommonAsset, {Value()})
        .StaticMethod("LoadCommonSprites", &LoadCommonSprites, {Value(), -1})
        .StaticMethod("SetABAssetFree", &SetABAssetFree)
        .StaticMethod("CheckAssetDestroy", &CheckAssetDestroy)
        .StaticMethod("DestroyAll", &DestroyAll);
}

// Replaces the registrations but leaves the stamps, so a free bundle that is registered again goes
// on with its old wait.
void CommonAssetManager::InitGameCommonAssets(const std::vector<std::string>& paths) {
    State()._customAliveTimeMap.Clear();
    State()._commonAssetABPathMap.Clear();
    State()._commonAssetPathMap.Clear();
    AppendGameCommonAssets(paths);
}

void CommonAssetManager::AppendGameCommonAssets(const std::vector<std::string>& paths) {
    CommonAssets& state = State();
    for (const std::string& path : paths) {
        const std::optional<std::string> key = FindBundleKey(path);
        if (!key) continue;
        // Catches a repeated path as well as a second asset of the same bundle. Paths earlier in
        // the list stay registered when this throws.
        if (IsCommonAsset(path) || IsCommonAbsAset(*key)) {
            Throw<KeyError>("{} or another asset of its bundle is a common asset already", path);
        }
        // The three maps are filled together, so a key found in one is in the others. AbAssetFree
        // relies on this when it reads the alive time with At.
        state._commonAssetABPathMap.Add(path, *key);
        state._commonAssetPathMap.Add(*key, path);
        state._customAliveTimeMap.Add(*key, defaultAliveTime);
    }
}

// Ignores assets that are not registered. A bundle that is already free is judged by the new time
// at the next check.
void CommonAssetManager::SetAssetAliveTime(std::string_view assetPath, int seconds) {
    if (const std::string* key = State()._commonAssetABPathMap.Find(assetPath))
        State()._customAliveTimeMap[*key] = seconds;
}

// Compares the path exactly as it was registered; the same asset written with and without the root
// folder makes two different keys.
bool CommonAssetManager::IsCommonAsset(std::string_view assetPath) {
    return State()._commonAssetABPathMap.Contains(assetPath);
}

bool CommonAssetManager::IsCommonAbsAset(std::string_view bundleKey) {
    return State()._commonAssetPathMap.Contains(bundleKey);
}

void CommonAssetManager::CheckCommonAsset(std::string_view assetPath) {
    if (!IsCommonAsset(assetPath)) Throw<ArgumentError>("你加载的资源{}不是公共资源", assetPath);
}

void CommonAssetManager::LoadCommonAsset(std::string_view assetPath, const LoadCallback& action, const Value& parm) {
    CheckCommonAsset(assetPath);
    AssetManager::LoadAsset(assetPath, action, parm);
}

void CommonAssetManager::LoadCommonSprites(const std::string& assetPath, const LoadCallback& action, const Value& parm,
                                           int backgroundIndex) {
    CheckCommonAsset(assetPath);
    // A sheet made earlier answers inside the call, without a load.
    if (const Value sheet = ResourceHost::Current().FindSpriteSheet(assetPath); !sheet.IsAbsent()) {
        if (action) action(sheet, parm);
        return;
    }
    // The path travels as the load's parm because the sheet is made under it; the caller's own
    // parm is captured.
    const auto onLoaded = [action, parm](const Value& assets, const std::string& path) {
        const Value sheet = ToSpriteSheet(path, assets);
        if (action) action(sheet, parm);
    };
    AssetManager::LoadSpriteAssetBackground(assetPath, onLoaded, assetPath, backgroundIndex);
}

void CommonAssetManager::AbAssetLoad(const ABAsset& bundle) {
    if (const std::string* path = State()._commonAssetPathMap.Find(bundle.path())) State()._activeTimeMap.Remove(*path);
}

// Removing the old stamp first matters for a negative alive time: no new one is set, so the bundle
// does not expire.
void CommonAssetManager::AbAssetFree(const ABAsset& bundle) {
    CommonAssets& state = State();
    const std::string* path = state._commonAssetPathMap.Find(bundle.path());
    if (!path) return;
    state._activeTimeMap.Remove(*path);
    if (state._customAliveTimeMap.At(bundle.path()) >= 0) state._activeTimeMap[*path] = engine::Time::GetUnscaledTime();
}

// Starts the wait by hand and unloads nothing itself. For a bundle that is not a common asset's,
// AbAssetFree does nothing.
void CommonAssetManager::SetABAssetFree(std::string_view path) {
    if (PredefineUtil::IS_RESOURCES) return;
    const std::optional<std::string> key = FindBundleKey(path);
    if (!key) return LogManager::instance().LogWarning(TypeAB::FullPath(path) + "  == SetABAssetFree 找不到对应ab资源");
    if (const auto bundle = AssetManager::GetAB(*key)) AbAssetFree(*bundle);
}

// Uses unscaled time, so the waits go on while game time is slowed or paused.
void CommonAssetManager::CheckAssetDestroy() {
    const float now = engine::Time::GetUnscaledTime();
    for (const std::string& path : State()._activeTimeMap.Keys()) ReleaseIfIdleForLong(path, now);
}

// Forgets the stamps only; registrations and alive times stay valid for the next loads.
void CommonAssetManager::DestroyAll() {
    State()._activeTimeMap.Clear();
}

}  // namespace zorva
