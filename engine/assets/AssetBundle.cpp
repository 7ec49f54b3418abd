/*
 * Opens bundle files and loads the assets in them, at once or spread over frames. Both ways of
 * opening share AssetBundleCreateRequest::Advance, which reads a given number of bytes and, at the
 * end, has AssetBundle::Open register the bundle under its unique name. An open bundle keeps its
 * files in memory with an index of short names, and loading first turns a name into a full path
 * through that index. The asynchronous requests are driven by routines that share ownership of
 * them.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"

namespace zorva::engine {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB, which bounds how much one frame reads.
constexpr size_t BytesPerFrame = 4 << 20;
// As a byte count it means the whole rest of the file.
constexpr size_t AllBytes = std::numeric_limits<size_t>::max();

/// The handles also keep the bundles from being unloaded as unused.
struct OpenBundles {
    std::vector<Handle<AssetBundle>> list;
};

// For routines that belong to no component; the runner holds the only reference made here.
void StartUnowned(Routine routine) {
    Engine::Get<RoutineRunner>().Start(std::make_shared<RunningRoutine>(std::move(routine)));
}

}  // namespace

void AssetBundle::Describe(TypeBuilder<AssetBundle>& type) {
    type.Base<Asset>()
        .StaticMethod("LoadFromFile", &LoadFromFile, {0})
        .StaticMethod("LoadFromFileAsync", &LoadFromFileAsync, {0})
        .StaticMethod("GetAllLoaded", &GetAllLoaded)
        .StaticMethod("UnloadAll", &UnloadAll)
        .Method("LoadAsset", &AssetBundle::LoadAsset, {nullptr})
        .Method("LoadAllAssets", &AssetBundle::LoadAllAssets)
        .Method("LoadAssetAsync", &AssetBundle::LoadAssetAsync)
        .Method("LoadAllAssetsAsync", &AssetBundle::LoadAllAssetsAsync)
        .Method("Contains", &AssetBundle::Contains)
        .Method("GetAllAssetNames", &AssetBundle::GetAllAssetNames)
        .Method("Unload", &AssetBundle::Unload);
}

// Uses the asynchronous request without its routine: GetAssetBundle reads everything in this call.
// The result is null if opening failed. The request dies here, but the handle in OpenBundles goes
// on keeping the bundle.
AssetBundle* AssetBundle::LoadFromFile(const std::string& path, int64_t offset) {
    return AssetBundleCreateRequest(path, offset).GetAssetBundle();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string path, int64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>(std::move(path), offset);
    StartUnowned(AssetBundleCreateRequest::Run(request));
    return request;
}

AssetBundle* AssetBundle::Open(BundleFile content) {
    auto& open = Engine::Get<OpenBundles>().list;
    // Handles of destroyed bundles must go first, since the name check below looks into each one
    // that is left.
    std::erase(open, nullptr);
    if (std::ranges::any_of(open, [&](const auto& bundle) { return bundle->GetName() == content.name; })) {
        Throw<StateError>("A bundle named \"{}\" is already open", content.name);
    }
    return open.emplace_back(NewAsset<AssetBundle>(std::move(content))).get();
}

// Gives a separate list, so UnloadAll can destroy bundles while it loops.
std::vector<AssetBundle*> AssetBundle::GetAllLoaded() {
    std::vector<AssetBundle*> bundles;
    for (const Handle<AssetBundle>& bundle : Engine::Get<OpenBundles>().list) {
        if (bundle) bundles.push_back(bundle.get());
    }
    return bundles;
}

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects) {
    for (AssetBundle* bundle : GetAllLoaded()) bundle->Unload(unloadAllLoadedObjects);
}

// Indexes each file by its name and asset files also by their name without extension. An entry
// that exists is kept, so when two folders hold the same name the first path in the order of
// `files` wins; the other needs its full path.
AssetBundle::AssetBundle(BundleFile content) : files(std::move(content.files)) {
    SetName(std::move(content.name));
    for (const auto& [path, bytes] : files) {
        pathsByShortName.emplace(Path::GetFileName(path), path);
        if (IsAssetFile(path)) pathsByShortName.emplace(Path::GetFileNameWithoutExtension(path), path);
    }
    // Last, so that it never hides a name above: "a.txt.txt" is also "a".
    for (const std::string& path : GetAllAssetNames()) {
        pathsByShortName.emplace(ReplaceAll(Path::GetFileName(path), Path::GetExtension(path), ""), path);
    }
}

// A full path goes before a short name. The pointer leads into the bundle's own maps, so it must
// not be kept beyond the bundle's life.
const std::string* AssetBundle::FindPath(const std::string& name) const {
    if (const auto file = files.find(name); file != files.end()) return &file->first;
    const auto named = pathsByShortName.find(name);
    return named != pathsByShortName.end() ? &named->second : nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files) {
        if (IsAssetFile(path)) paths.push_back(path);
    }
    return paths;
}

// Takes the full path only; short names are not looked up here.
ByteArray AssetBundle::ReadFile(const std::string& path) const {
    const auto file = files.find(path);
    if (file == files.end()) Throw<KeyError>("The bundle \"{}\" has no file {}", GetName(), path);
    return file->second;
}

// One file may yield several objects, from which PickAsset chooses with the given type. An unknown
// name, or a file that is not an asset, gives null.
EngineObject* AssetBundle::LoadAsset(const std::string& name, const Type* type) {
    const std::string* path = FindPath(name);
    return path && IsAssetFile(*path) ? PickAsset(TryLoad(*path), type) : nullptr;
}

std::vector<EngineObject*> AssetBundle::LoadAllAssets() {
    std::vector<EngineObject*> all;
    for (const std::string& path : GetAllAssetNames()) std::ranges::copy(TryLoad(path), std::back_inserter(all));
    return all;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    const std::string* path = FindPath(name);
    // An unknown name becomes an empty list, so the request completes with no assets and does not
    // throw.
    return LoadAsync(path && IsAssetFile(*path) ? std::vector{*path} : std::vector<std::string>());
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync() {
    return LoadAsync(GetAllAssetNames());
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAsync(std::vector<std::string> paths) {
    auto request = std::make_shared<AssetBundleRequest>();
    StartUnowned(AssetBundleRequest::Run(request, this, std::move(paths)));
    return request;
}

// Destroying the bundle comes last, as its members must not be touched afterwards.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    unloadAllLoadedObjects ? DestroyLoaded() : ForgetLoaded();
    DestroyImmediate(this);
}

void AssetBundleCreateRequest::Describe(TypeBuilder<AssetBundleCreateRequest>& type) {
    type.Base<AsyncOperation>().Property("assetBundle", &AssetBundleCreateRequest::GetAssetBundle);
}

AssetBundle* AssetBundleCreateRequest::GetAssetBundle() {
    // Asked for before the request is done, this reads all that remains in one go, so the caller
    // waits for the file.
    Advance(AllBytes);
    return bundle.get();
}

// The shared pointer is a parameter by value, so the coroutine keeps the request alive even if the
// caller drops it.
Routine AssetBundleCreateRequest::Run(std::shared_ptr<AssetBundleCreateRequest> request) {
    while (!request->IsDone()) {
        co_await Wait::NextFrame();
        request->Advance(BytesPerFrame);
    }
}

void AssetBundleCreateRequest::Advance(size_t byteCount) {
    // GetAssetBundle may have finished the work while the routine was waiting for its frame.
    if (IsDone()) return;
    try {
        // Made on the first step and inside the try, so a failure to open the file is logged like
        // a failure to read it.
        if (!reader) reader = std::make_unique<BundleFileReader>(path, offset);
        if (reader->ReadMore(byteCount)) return SetProgress(reader->GetProgress());
        bundle = AssetBundle::Open(reader->Finish());
    } catch (const Error& error) {
        Console::LogException(error, "Opening the bundle " + path);
    }
    reader.reset();
    // Reached after a logged error too, with `bundle` still null, so whoever waits for the request
    // is not left waiting.
    Complete();
}

void AssetBundleRequest::Describe(TypeBuilder<AssetBundleRequest>& type) {
    type.Base<AsyncOperation>()
        .Property("asset", &AssetBundleRequest::GetAsset)
        .Property("allAssets", &AssetBundleRequest::GetAllAssets);
}

// Assets destroyed since they were loaded are left out, so the list can be shorter than what was
// loaded.
std::vector<EngineObject*> AssetBundleRequest::GetAllAssets() const {
    std::vector<EngineObject*> alive;
    for (const Handle<EngineObject>& asset : assets) {
        if (asset) alive.push_back(asset.get());
    }
    return alive;
}

// Loads one file per frame. Progress counts the files already done: with four paths it goes 0,
// 0.25, 0.5, 0.75, and then the request completes.
Routine AssetBundleRequest::Run(std::shared_ptr<AssetBundleRequest> request, Handle<AssetBundle> bundle,
                                std::vector<std::string> paths) {
    for (size_t done = 0; done < paths.size(); ++done) {
        request->SetProgress(static_cast<float>(done) / static_cast<float>(paths.size()));
        co_await Wait::NextFrame();
        // The bundle may be unloaded during the wait. The request then still completes, with what
        // it has loaded so far.
        if (!bundle) break;
        std::ranges::copy(bundle->TryLoad(paths[done]), std::back_inserter(request->assets));
    }
    request->Complete();
}

}  // namespace zorva::engine
