/*
 * Routes asset and text loads by the build switches: from bundles, from the engine's resources,
 * from the editor loader, or, for texts, from loose files. Bundle loads need the manifest first;
 * until LoadAllManifest has read it, they log and give up. The loaders, the bundle registry and
 * the manifest share one state object, reached through State() and owned by the engine. Paths of
 * packaged files pass through LocateBundle, which can turn them into an asset pack and an offset.
 * Update moves loads and downloads on, and DestroyAll drops the manifest, so LoadAllManifest has
 * to run again after it.
 */
#include "resources/AssetManager.h"

#include <algorithm>
#include <set>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/codecs/MD5Util.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/files/StreamingFileUtil.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Application.h"
#include "engine/device/Console.h"
#include "engine/scene/Behaviour.h"
#include "resources/ResourceHost.h"
#include "resources/ResourceSettings.h"
#include "resources/TypeAB.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/bundles/LoadAsynAB.h"
#include "resources/bundles/LoadResources.h"
#include "resources/bundles/LoadSyncAB.h"
#include "resources/download/DownLoadDynResComponent.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/files/PackagedText.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

using engine::Application;
using engine::AssetBundle;
using engine::AssetBundleManifest;
using engine::Console;

bool UsesBundles() {
    return !PredefineUtil::IS_RESOURCES;
}

// Needs IS_RESOURCES on and IS_RELEASE off. With both on, LoadWithoutBundles falls through to
// LoadResources.
bool UsesEditorLoader() {
    return PredefineUtil::IS_RESOURCES && !PredefineUtil::IS_RELEASE;
}

// Wider than !UsesBundles(): with IS_SCRIPT_RESOURCE on, texts come from loose files while other
// assets still come from bundles. Text methods therefore test this before they ask for the
// manifest.
bool TextsAreLoose() {
    return PredefineUtil::IS_RESOURCES || PredefineUtil::IS_SCRIPT_RESOURCE;
}

// The order of the members matters. Both bundle loaders are built with abAdapter, so it must be
// declared before them; it is then also destroyed after them.
struct Loaders {
    ABAdapter abAdapter;
    LoadAsynAB loadAsynAB{abAdapter};
    LoadSyncAB loadSyncAB{abAdapter};
    LoadResources loadResources;
    EditorLoadResources editorLoadResources;
    Handle<AssetBundleManifest> mainAllfest;
    // Starts as the engine's path, and scripts can replace it through the "streamingAssets"
    // property. LoosePath asks Application directly, so a replacement does not move the loose
    // texts.
    std::string streamingAssets = Application::GetStreamingAssetsPath();
};

Loaders& State() {
    return engine::Engine::Get<Loaders>();
}

// Logs instead of throwing. An asynchronous load made too early thus ends without a callback, and
// a synchronous one gives nothing.
bool CheckManifest(std::string_view path) {
    if (State().mainAllfest) return true;
    LogManager::instance().Log(fmt::format("AB配置文件Manifest还没加载！  {}", path));
    return false;
}

// Maps a packaged path to its place in an asset pack. When packs are off, the path is outside the
// package, or the pack does not have the file, the path comes back unchanged. LocateManifest
// relies on that to tell the cases apart.
AssetPackPathVO LocateBundle(const std::string& path) {
    const std::string packagedBase = StreamingFileUtil::GetWWWStreamFilePath("");
    if (AssetPackManager::openState() && path.starts_with(packagedBase)) {
        // The pack is asked by the path relative to the package: with the base "pkg/", "pkg/ui/a"
        // is looked up as "ui/a".
        AssetPackPathVO inPack = AssetPackManager::GetAssetPath(path.substr(packagedBase.size()));
        if (inPack.assetPackRes()) return inPack;
    }
    return {.path = path};
}

/// The one that an update installed, else the packaged one.
AssetPackPathVO LocateManifest() {
    const std::string name = fmt::format("{}/{}", PathData::URL_UNCOMPRESS_ASSET, PathData::MAIN_FEAST_NAME);
    // Persistent storage is tested first, so that an installed manifest wins over the one shipped
    // with the package.
    if (PersistentFileUtil::IsExistFile(name)) return {.path = PersistentFileUtil::GetPersistentFilePath(name)};

    const std::string packaged = StreamingFileUtil::GetWWWStreamFilePath(name);
    const AssetPackPathVO place = LocateBundle(packaged);
    // A changed path means that LocateBundle found the manifest in a pack, as it otherwise returns
    // its argument. The branches differ in what they log, not in the place returned.
    if (place.path != packaged) {
        Console::Log(
            fmt::format("Find packPathVO , assetPack:{},offset:{},inStreamingAsset:True", place.path, place.offset));
    } else if (AssetPackManager::openState()) {
        Console::Log("assetPack State == true , but the packPathVO undefind the localtion inStreamingAsset:True");
    }
    return place;
}

// Gives null both when the bundle can't be opened and when it holds no asset of the manifest type
// under that name. LoadAllManifest treats the two alike.
AssetBundleManifest* ReadManifest(const AssetPackPathVO& place) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(place.path, static_cast<int64_t>(place.offset));
    if (!bundle) return nullptr;
    auto* manifest = dynamic_cast<AssetBundleManifest*>(bundle->LoadAsset(std::string(AssetBundleManifest::AssetName)));
    // The false lets the manifest outlive its bundle; it is still needed after this call.
    bundle->Unload(false);
    return manifest;
}

// The alert's button leads to AssetPackLoadManifestError, which restarts the game.
void ReportUnreadableManifest(const AssetPackPathVO& place) {
    LogManager::instance().LogError(
        fmt::format("加载ABAsset 失败,请检查AssetPack的资源是否完整 以及加载路径是否正确 assetpack:{},offset:{}",
                    place.path, place.offset));
    ResourceHost::Current().CallAlertWindow("GooglePlay Channel,Load Assets Fail,Please Check Your Application", "ok",
                                            &AssetManager::AssetPackLoadManifestError, {});
}

// Serves both kinds of load. A synchronous caller passes an empty action and uses the returned
// value; an asynchronous one ignores the value and gets its asset through the action. isABPackage
// picks the sprite variant of either loader.
Value LoadWithoutBundles(const std::string& path, const LoadCallback& action, const Value& parm, bool isABPackage) {
    if (UsesEditorLoader()) {
        const EditorLoadResources& loader = State().editorLoadResources;
        return isABPackage ? loader.LoadSpritesResource(path, action, parm) : loader.LoadResource(path, action, parm);
    }
    LoadResources& loader = State().loadResources;
    return isABPackage ? loader.LoadSpriteResource(path, action, parm) : loader.LoadResource(path, action, parm);
}

// Both tests look anywhere in the path: "LuaScript/ui/A.lua" is a script, while "Config/A.lua" is
// a table.
bool IsScript(std::string_view path) {
    return Contains(path, "LuaScript") && Contains(path, ".lua");
}

/// The path under which a text lies in its bundle.
std::string BundledTextPath(std::string_view path) {
    // "LuaScript/A.lua" becomes "LuaScript/A.bytes", and "Config/A.lua" becomes "Config/A.txt". A
    // path without ".lua" stays as it is.
    return ReplaceAll(path, ".lua", IsScript(path) ? ".bytes" : ".txt");
}

std::string LoosePath(std::string_view path) {
    return fmt::format("{}/{}", Application::GetStreamingAssetsPath(), path);
}

// Loose scripts end in ".txt" like the tables, unlike in a bundle: "LuaScript/A.lua" is read from
// "LuaScript/A.txt" under the streaming assets.
std::string LooseTextPath(std::string_view path) {
    return LoosePath(ReplaceAll(path, ".lua", ".txt"));
}

// An asset of another type gives null, just as a missing one does, so callers have one case to
// test.
const engine::TextAsset* LoadBundledText(std::string_view path) {
    return AssetManager::LoadAssetSync(path).TryAs<engine::TextAsset>();
}

}  // namespace

Handle<engine::Behaviour> AssetManager::gameStartMono;
std::string AssetManager::replace_assetbundleName = ResVO::BundleSuffix;
std::string AssetManager::package_version;

// The names given here are the ones scripts use, and each Named belongs to the method just before
// it. A default list fills the last parameters: LoadAssetBackground has three, so a script may
// pass only the path and the action. LoadAsset lets scripts drop the action too, which the C++
// signature does not.
void AssetManager::Describe(TypeBuilder<AssetManager>& type) {
    const Value none;
    type.StaticField("gameStartMono", &gameStartMono)
        .StaticField("replace_assetbundleName", &replace_assetbundleName)
        .StaticField("package_version", &package_version)
        .StaticProperty(
            "streamingAssets", [] { return streamingAssets(); },
            [](std::string folder) { streamingAssets() = std::move(folder); })
        .StaticProperty("abAdapter", [] { return &abAdapter(); })
        .StaticProperty("isSyncLoadAB", &isSyncLoadAB, &SetSyncLoadAB)
        .StaticMethod("LoadAllManifest", &LoadAllManifest)
        .Named("onLoaded")
        .StaticMethod("GetManifest", &GetManifest)
        .StaticMethod("GetAllDependencies", &GetAllDependencies)
        .Named("manifestName")
        .StaticMethod("Update", &Update)
        .StaticMethod("LoadAsset", &LoadAsset, {none, none})
        .Named("path", "action", "parm")
        .StaticMethod("LoadAssets", &LoadAssets, {none, none})
        .Named("paths", "allAction", "oneAction", "parm")
        .StaticMethod("LoadSpritesAsset", &LoadSpritesAsset, {none})
        .Named("path", "action", "parm")
        .StaticMethod("LoadAssetBackground", &LoadAssetBackground, {none, false, 0})
        .Named("path", "action", "parm", "isABPackage", "backgroundIndex")
        .StaticMethod("LoadAssetSync", &LoadAssetSync)
        .Named("path")
        .StaticMethod("LoadTextFileByteSync", &LoadTextFileByteSync)
        .Named("path")
        .StaticMethod("LoadTextFileStringSync", &LoadTextFileStringSync)
        .Named("path")
        .StaticMethod("LoadTextBytes", &LoadTextBytes)
        .Named("path")
        .StaticMethod("HasAsset", &HasAsset)
        .Named("path")
        .StaticMethod("HasAssetsInNotAB", &HasAssetsInNotAB)
        .StaticMethod("HasAB", &HasAB)
        .StaticMethod("GetAB", &GetAB)
        .StaticMethod("GetAssetsByPath", &GetAssetsByPath)
        .StaticMethod("CheckResExists", &CheckResExists)
        .StaticMethod("CheckPathNeedDown", &CheckPathNeedDown)
        .StaticMethod("GetAssetBundleLoadingCount", &GetAssetBundleLoadingCount)
        .StaticMethod("GetAssetBundleFromSystem", &GetAssetBundleFromSystem)
        .StaticMethod("AssetBundle_LoadFromFile", &AssetBundle_LoadFromFile)
        .StaticMethod("AssetBundle_LoadFromFileAsync", &AssetBundle_LoadFromFileAsync)
        .StaticMethod("DestroyAsset", &DestroyAsset)
        .Named("path")
        .StaticMethod("StopLoadAsset", &StopLoadAsset)
        .Named("path")
        .StaticMethod("ClearAsset", &ClearAsset)
        .StaticMethod("DestroyAll", &DestroyAll)
        .StaticMethod("AddCustomLoadDependencies", &AddCustomLoadDependencies)
        .StaticMethod("DownLoadAsset", &DownLoadAsset)
        .StaticMethod("DoAliasPath", &DoAliasPath)
        .StaticMethod("InitAliasVersion", &InitAliasVersion)
        .StaticMethod("GetMD5WithString", &GetMD5WithString);
}

std::string& AssetManager::streamingAssets() {
    return State().streamingAssets;
}

ABAdapter& AssetManager::abAdapter() {
    return State().abAdapter;
}

bool AssetManager::isSyncLoadAB() {
    return abAdapter().isSyncLoadAB;
}

void AssetManager::SetSyncLoadAB(bool isSync) {
    abAdapter().isSyncLoadAB = isSync;
}

// Runs to its end inside the call. Without bundles no manifest is read, and the callback still
// runs so that startup can go on.
void AssetManager::LoadAllManifest(const Callback& callback) {
    Console::Log(fmt::format("AssetPackManager.openState{}", BoolToString(AssetPackManager::openState())));
    if (UsesBundles()) {
        const AssetPackPathVO place = LocateManifest();
        // Overwrites the old manifest even when reading fails. Bundle loads are then refused until
        // a later call succeeds.
        State().mainAllfest = ReadManifest(place);
        // Leaves before the callback: after a failure the way on is the alert, not the caller.
        if (!GetManifest()) return ReportUnreadableManifest(place);
    }
    if (callback) callback(GetManifest());
}

AssetBundleManifest* AssetManager::GetManifest() {
    return State().mainAllfest.get();
}

// No value means that there is no manifest yet; an empty list means that the bundle depends on
// nothing.
std::optional<std::vector<std::string>> AssetManager::GetAllDependencies(const std::string& manifestName) {
    if (!GetManifest()) return std::nullopt;
    return GetManifest()->GetAllDependencies(manifestName);
}

void AssetManager::Update() {
    abAdapter().Update();
    DynamicDownManager::instance().Update();
}

void AssetManager::LoadAsset(std::string_view path, const LoadCallback& action, const Value& parm) {
    LoadAssetBackground(path, action, parm, false, LoadAsynAB::FrontIndex);
}

// Each load gets its own path as its parm, so that onArrival knows which one came in. The caller's
// parm is captured instead, and handed to both actions.
void AssetManager::LoadAssets(const std::vector<std::string>& paths, const Callback& allAction,
                              const LoadCallback& oneAction, const Value& parm) {
    if (paths.empty()) return LogManager::instance().LogWarning("LoadAssets需要加载的资源为空");
    // Shared, because each load keeps a copy of onArrival that may run after this method has
    // returned, and the copies must shrink the same set.
    const auto pending = std::make_shared<std::set<std::string>>();
    // The set is filled before the first load starts, since a load may call back at once. If paths
    // were added one by one, the first of two could empty the set and set off allAction too early.
    for (const std::string& path : paths) {
        // The set counts a path once, so with a duplicate allAction would run before the second
        // arrival. Throwing here means that none of the loads has started.
        if (!pending->insert(path).second) Throw<KeyError>("{} is listed twice", path);
    }
    // An absent asset counts as an arrival too. A load that never calls back leaves its path in
    // the set, and allAction then doesn't run.
    const Callback onArrival = [=](const Value& asset, const std::string& path) {
        pending->erase(path);
        if (oneAction) oneAction(asset, parm);
        if (pending->empty() && allAction) allAction(parm);
    };
    for (const std::string& path : paths) LoadAsset(path, onArrival, path);
}

void AssetManager::LoadSpritesAsset(std::string_view path, const LoadCallback& action, const Value& parm) {
    LoadAssetBackground(path, action, parm, true, LoadAsynAB::FrontIndex);
}

// LoadAsset and the sprite variants end up here. The index matters only with bundles, where it
// orders the downloads of missing files.
void AssetManager::LoadAssetBackground(std::string_view path, const LoadCallback& action, const Value& parm,
                                       bool isABPackage, int backgrounpIndex) {
    if (!UsesBundles()) {
        // The returned value is dropped on purpose, as the action has been given the asset.
        LoadWithoutBundles(TypeAB::FullPath(path), action, parm, isABPackage);
    } else if (CheckManifest(path)) {
        State().loadAsynAB.JLoadAsynFromFile(std::string(path), action, parm, isABPackage, backgrounpIndex);
    }
}

void AssetManager::LoadSpriteAssetBackground(std::string_view path, const LoadCallback& action, const Value& parm,
                                             int backgrounpIndex) {
    LoadAssetBackground(path, action, parm, true, backgrounpIndex);
}

// The path comes without the root folder, so the root is added for either route.
Value AssetManager::LoadAssetSync(std::string_view path) {
    if (!UsesBundles()) return LoadWithoutBundles(TypeAB::AddRoot(path), {}, {}, false);
    return CheckManifest(path) ? State().loadSyncAB.JLoadSyncFromFile(TypeAB::AddRoot(path), false) : Value();
}

// Loose files lose their UTF-8 byte order mark and are not run through Scramble, which is for
// bundled scripts and certain tables.
BytesPtr AssetManager::LoadTextFileByteSync(std::string_view path) {
    if (TextsAreLoose()) {
        const std::string file = LooseTextPath(path);
        return File::Exists(file) ? MakeBytes(PersistentFileUtil::CleanUTF8Bom(File::ReadAllBytes(file))) : nullptr;
    }
    const BytesPtr bytes = CheckManifest(path) ? LoadTextBytes(BundledTextPath(path)) : nullptr;
    // Tests the path as requested, not the bundled one: BundledTextPath has replaced ".lua", so
    // IsScript would no longer recognise a script.
    if (bytes && (IsScript(path) || IsScrambledTable(path))) Scramble(*bytes);
    return bytes;
}

// Gives the bundled text as the asset holds it; Scramble is applied in LoadTextFileByteSync alone.
std::optional<std::string> AssetManager::LoadTextFileStringSync(std::string_view path) {
    if (TextsAreLoose()) {
        const std::string file = LooseTextPath(path);
        return File::Exists(file) ? std::optional(File::ReadAllText(file)) : std::nullopt;
    }
    const engine::TextAsset* asset = CheckManifest(path) ? LoadBundledText(BundledTextPath(path)) : nullptr;
    return asset ? std::optional(asset->GetText()) : std::nullopt;
}

// Expects the stored name, such as "LuaScript/A.bytes"; turning ".lua" into it is up to the
// caller. The manifest is checked further down, in LoadAssetSync.
BytesPtr AssetManager::LoadTextBytes(std::string_view path) {
    if (!UsesBundles()) return File::Exists(LoosePath(path)) ? MakeBytes(File::ReadAllBytes(LoosePath(path))) : nullptr;
    const engine::TextAsset* asset = LoadBundledText(path);
    return asset ? MakeBytes(asset->GetBytes()) : nullptr;
}

// With bundles this asks the version lists and opens nothing, so true does not mean that the file
// is already on the device.
bool AssetManager::HasAsset(std::string_view path) {
    if (TextsAreLoose()) return File::Exists(LooseTextPath(path));
    return CheckManifest(path) && GameVersion::instance().GetResVOByAssetPath(TypeAB::AddRoot(BundledTextPath(path)));
}

// Loose files are sought under the data path here, not under the streaming assets. With bundles, a
// file that lies only in the package gives false.
bool AssetManager::HasAssetsInNotAB(std::string_view name) {
    if (TextsAreLoose()) return File::Exists(fmt::format("{}/{}", Application::GetDataPath(), name));
    const ResVOPtr record = GameVersion::instance().GetCurNotABResVO(name);
    return record && record->isPersistentFile();
}

bool AssetManager::HasAB(std::string_view realPath) {
    return abAdapter().HasAB(realPath);
}

std::shared_ptr<ABAsset> AssetManager::GetAB(std::string_view realPath) {
    return abAdapter().GetAB(realPath);
}

// Reads from a bundle that is open already and starts no load; one that is discarded or still
// loading gives nothing. The key serves twice, to find the bundle and to derive the asset's name
// in it.
Value AssetManager::GetAssetsByPath(std::string_view key) {
    const auto bundle = GetAB(key);
    if (!bundle || bundle->isDiscard || bundle->abState != ABAsset::ABState::LoadOk) return {};
    return bundle->GetAssetByName(TypeAB::GetFileABName(key));
}

bool AssetManager::CheckResExists(const ResVO& resVO) {
    const GameVersion& lists = GameVersion::instance();
    const ResVOPtr current = lists.GetCurRecordOf(resVO);
    const ResVOPtr packaged =
        resVO.isCustomAsset ? lists.GetStreamNotABResVO(resVO.name) : lists.GetStreamResVO(resVO.name);
    // Nothing was shipped under this name, so only persistent storage can have the file.
    if (!packaged) return resVO.isPersistentFile();
    if (!current) return resVO.isPersistentFile() || resVO.isStreamingFile();
    // The package holds another version. If the current hash is "A" and the packaged one "B", the
    // packaged file doesn't count, and only a persistent copy will do.
    if (current->abHashStr() != packaged->abHashStr()) return resVO.isPersistentFile();
    // Equal hashes mean equal content, so either copy is good enough.
    return current->isPersistentFile() || packaged->isStreamingFile();
}

bool AssetManager::CheckPathNeedDown(std::string_view path, float& progress, int& totalSize) {
    return State().loadAsynAB.CheckResInDown(path, progress, totalSize);
}

int AssetManager::GetAssetBundleLoadingCount() {
    return abAdapter().GetLoadingCount();
}

// Searches the engine's own list of open bundles by name, not the registry, so it can find one
// that GetAB doesn't know.
AssetBundle* AssetManager::GetAssetBundleFromSystem(const ResVO* resVO) {
    const auto trace = [](const std::string& step) {
        Console::Log("GetAssetBundleFromSystem-- GetFrom Cache " + step);
    };
    trace("Start");
    if (!resVO) {
        trace("Start ,resVO = null");
        return nullptr;
    }
    const std::string name = resVO->GetBundleName();
    trace("Start,abName:" + name);
    const std::vector<AssetBundle*> open = AssetBundle::GetAllLoaded();
    const auto found = std::ranges::find(open, name, &AssetBundle::GetName);
    trace((found != open.end() ? "End  target Find:" : "End  target = null,") + name);
    return found != open.end() ? *found : nullptr;
}

AssetBundle* AssetManager::AssetBundle_LoadFromFile(const std::string& path) {
    const AssetPackPathVO place = LocateBundle(path);
    return AssetBundle::LoadFromFile(place.path, static_cast<int64_t>(place.offset));
}

std::shared_ptr<engine::AssetBundleCreateRequest> AssetManager::AssetBundle_LoadFromFileAsync(const std::string& path) {
    const AssetPackPathVO place = LocateBundle(path);
    return AssetBundle::LoadFromFileAsync(place.path, static_cast<int64_t>(place.offset));
}

// Finds the file through LocateBundle, as opening does, so the digest covers the bytes that would
// be opened.
std::string AssetManager::GetBundleFileMD5(const ResVO& resVO) {
    const AssetPackPathVO place = LocateBundle(resVO.realPath());
    // Offset zero is taken as a file of its own and hashed whole. Otherwise the record's size
    // limits the range: offset 4096 and size 100 cover bytes 4096 to 4195 of the pack.
    if (place.offset == 0) return MD5Util::GetMD5WithFile(place.path);
    FileStream pack(place.path, FileStream::Mode::Read);
    pack.Seek(static_cast<int64_t>(place.offset));
    // A negative size would turn into a huge length when converted, so it is raised to zero.
    ByteArray bytes(std::max(resVO.size, 0));
    return MD5Util::GetMD5(AsText(pack.Read(bytes)));
}

void AssetManager::DestroyAsset(std::string_view path) {
    abAdapter().DestroyAsset(path);
}

void AssetManager::StopLoadAsset(std::string_view path) {
    abAdapter().StopLoadAsset(path);
}

// Writes and pending loads are given up before the bundles are unloaded, and Init readies the
// registry for use again. The streaming assets path and package_version keep their values.
void AssetManager::DestroyAll() {
    DecompressionAndWriteFileUtil::DestoryUtilObj();
    State().loadAsynAB.Reset();
    abAdapter().DestroyAll();
    abAdapter().Init();
    State().mainAllfest.reset();
}

// Without bundles there is no load order to set, so this counts as success. Otherwise both records
// must be known before their real paths are read.
bool AssetManager::AddCustomLoadDependencies(std::string_view assetPath, std::string_view parentPath) {
    if (!UsesBundles()) return true;
    const ResVOPtr asset = GameVersion::instance().GetResVOByResourcePath(assetPath);
    const ResVOPtr parent = GameVersion::instance().GetResVOByResourcePath(parentPath);
    return asset && parent && State().loadAsynAB.AddCunstomLoadDependenciesAsset(asset->realPath(), parent->realPath());
}

// Without bundles the request is ignored before the record is even looked at. Without a manifest
// it is logged and dropped, not queued for later.
void AssetManager::DownLoadAsset(const std::shared_ptr<ResVO>& resVO) {
    if (!UsesBundles()) return;
    const std::string& name = Require(resVO).name;
    if (!GetManifest()) return LogManager::instance().Log("AB配置文件Manifest还没加载，不能启动预下载！  " + name);
    DownLoadDynResComponent::DownLoadAsset(resVO);
}

// A version that is already set is kept, so repeated calls don't read the packaged text again.
void AssetManager::InitAliasVersion() {
    if (package_version.empty()) package_version = PackagedText::Load(PackagedText::AliasNameExt).value_or("");
}

std::string AssetManager::GetMD5WithString(std::string_view text) {
    return ToLower(MD5Util::GetMD5(text));
}

// The old loader is replaced first, so that what it held no longer counts as used when the engine
// looks for unused assets.
void AssetManager::ClearEditorRes() {
    State().editorLoadResources = {};
    engine::Resources::UnloadUnusedAssets();
}

// Restarting is how the manifest gets another try, as LoadAllManifest has ended without calling
// back.
void AssetManager::AssetPackLoadManifestError(const Value& /*param*/) {
    ResourceHost::Current().RestartGame();
}

}  // namespace zorva
