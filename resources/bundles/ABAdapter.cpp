/*
 * Takes bundles from request to delivery with a queue of paths to open, the registry, and a queue
 * of paths whose callbacks are due. Each `Update` first opens from the one queue, then looks at
 * the head of the other, which stays there until its bundle and that bundle's dependencies are
 * open. Bundles leave the registry by themselves when they unload or are abandoned, so a queued
 * path may no longer have one.
 */
#include "resources/bundles/ABAdapter.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/log/LogManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "resources/TypeAB.h"
#include "resources/bundles/ABAsset.h"
#include "resources/version/GameVersion.h"

namespace zorva {

using ABState = ABAsset::ABState;

void ABAdapter::Describe(TypeBuilder<ABAdapter>& type) {
    type.Field("isSyncLoadAB", &ABAdapter::isSyncLoadAB)
        .Method("HasAB", &ABAdapter::HasAB)
        .Method("GetAB", &ABAdapter::GetAB)
        .Method("GetLoadingCount", &ABAdapter::GetLoadingCount)
        .Method("CheckHasLoading", &ABAdapter::CheckHasLoading);
}

void ABAdapter::Init() {
    _readyStartABAsync.Clear();
    _abAssets.Clear();
    _backListAsset.Clear();
}

void ABAdapter::Update() {
    // The synchronous way empties the queue up to the cap in one frame; the other starts a single
    // opening a frame.
    isSyncLoadAB ? OpenQueued() : StartOpeningNext();
    DeliverNext();
}

void ABAdapter::AddLoadAsset(const std::string& realPath) {
    if (!realPath.empty()) _backListAsset.TryAdd(realPath, true);
}

std::shared_ptr<ABAsset> ABAdapter::GetAB(std::string_view realPath) const {
    const std::shared_ptr<ABAsset>* bundle = _abAssets.Find(realPath);
    return bundle ? *bundle : nullptr;
}

void ABAdapter::AddAB(const std::string& realPath, std::shared_ptr<ABAsset> bundle) {
    _abAssets[realPath] = std::move(bundle);
}

// Passes over paths whose bundle has left the registry since they were queued, so null means that
// the queue is empty.
std::shared_ptr<ABAsset> ABAdapter::TakeNextToOpen() {
    while (!_readyStartABAsync.empty()) {
        // A copy, since the next line removes the entry that holds the key.
        const std::string realPath = _readyStartABAsync.begin()->first;
        removeReadyStartAb(realPath);
        if (auto bundle = GetAB(realPath)) return bundle;
    }
    return nullptr;
}

void ABAdapter::OpenQueued() {
    // Answered after the loop, so that a callback that asks again waits for the next frame.
    std::vector<AssetRequest> failed;
    for (int count = 0; count < MAX_START_AB_ONE_FRAME; ++count) {
        const auto bundle = TakeNextToOpen();
        if (!bundle) break;
        engine::AssetBundle* opened = AssetManager::AssetBundle_LoadFromFile(bundle->path());
        if (!opened) opened = AssetManager::GetAssetBundleFromSystem(bundle->resVO().get());
        bundle->InitAssetData(nullptr, opened);
        if (!opened) {
            const std::vector<AssetRequest> requests = bundle->Abandon();
            // Requests are answered only if the path was still due for delivery; after
            // `StopLoadAsset` they are dropped without a call.
            if (_backListAsset.Remove(bundle->path())) std::ranges::copy(requests, std::back_inserter(failed));
        } else if (bundle->isDiscard) {
            bundle->Destory();
        }
    }
    for (const AssetRequest& request : failed) request.Answer({});
}

void ABAdapter::StartOpeningNext() {
    if (const auto bundle = TakeNextToOpen()) {
        bundle->InitAssetData(AssetManager::AssetBundle_LoadFromFileAsync(bundle->path()), nullptr);
    }
}

// Only the head is looked at, so one slow bundle holds back all behind it. For a bundle in state
// `Loading` this call at most changes the state, and the callbacks follow in a later frame. A path
// without a bundle is just taken off.
void ABAdapter::DeliverNext() {
    if (_backListAsset.empty()) return;
    const std::string realPath = _backListAsset.begin()->first;
    const auto bundle = GetAB(realPath);
    if (bundle && bundle->abState == ABState::Loading) return bundle->ActionLoading();
    if (bundle && !AreDependenciesOpen(*bundle)) return;
    _backListAsset.Remove(realPath);  // First, since a callback may release the bundle and ask for it again.
    if (bundle) bundle->UpdateBack();
}

// A dependency that is gone is logged and then counts as open, or the head would block the queue
// for good. One that is loading makes the answer false even if it finishes here: with two whose
// requests are both done, the first frame settles one, the second the other, and the third
// delivers.
bool ABAdapter::AreDependenciesOpen(const ABAsset& bundle) const {
    if (!bundle.childList()) return true;
    for (const std::string& childPath : *bundle.childList()) {
        const std::shared_ptr<ABAsset>* child = _abAssets.Find(childPath);
        if (!child || !*child) {
            const char* fate = child ? "的依赖资源在加载过程中被置空了：：" : "的依赖资源在加载过程中被销毁了：：";
            LogManager::instance().LogWarning(bundle.path() + fate + childPath);
        } else if ((*child)->abState != ABState::LoadOk) {
            (*child)->ActionLoading();
            // Leaves the loop at once, since `ActionLoading` may destroy a discarded dependency
            // and, through its dependants, clear the very list that is being walked.
            return false;
        }
    }
    return true;
}

// Cancels the delivery only: the bundle stays registered, and a queued opening still takes place.
void ABAdapter::StopLoadAsset(std::string_view path) {
    if (path.empty()) return;
    const ResVOPtr record = GameVersion::instance().GetResVOByResourcePath(TypeAB::FullPath(path));
    if (const auto bundle = FindBundle(record.get())) _backListAsset.Remove(bundle->path());
}

void ABAdapter::DestroyAsset(std::string_view path) {
    if (path.empty()) return;
    const std::string fullPath = TypeAB::FullPath(path);
    const ResVOPtr record = GameVersion::instance().GetResVOByAssetPath(fullPath);
    // With the path given, the bundle drops this one asset and unloads only when it holds no
    // other.
    if (const auto bundle = FindBundle(record.get())) bundle->Destory(fullPath);
}

std::shared_ptr<ABAsset> ABAdapter::FindBundle(const ResVO* record) const {
    return record ? GetAB(record->realPath()) : nullptr;
}

void ABAdapter::DestroyAll() {
    _readyStartABAsync.Clear();
    // Walks a list of keys rather than the map, since each `Destory` takes entries out, also those
    // of other bundles; a later key may thus find nothing.
    for (const std::string& realPath : _abAssets.Keys()) {
        const auto bundle = GetAB(realPath);
        if (!bundle) continue;
        bundle->FinishOpening();  // Or it would open after the restart, and hide the updated file of its name.
        bundle->Destory();
    }
    engine::AssetBundle::UnloadAll(true);
    engine::Resources::UnloadUnusedAssets();
}

// Logs on every call. The soft restart polls it every 0.3 s for at most 10 s, so there the lines stay few and show what
// the restart waits for; scripts that poll it get the same lines.
int ABAdapter::GetLoadingCount() const {
    // The result counts registered bundles by their state; the length of the opening queue is only
    // logged.
    int count = 0;
    for (const auto& [realPath, bundle] : _abAssets) count += bundle && bundle->abState != ABState::LoadOk;
    LogManager::instance().Log(fmt::format("等待加载的数量：{}", _readyStartABAsync.size()));
    LogManager::instance().Log(fmt::format("正在加载中 加载中的数量：{}", count));
    return count;
}

}  // namespace zorva
