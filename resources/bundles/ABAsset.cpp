/*
 * Carries one bundle from opening to unloading, with the assets taken from it and the requests
 * that wait for it. Requests that come before it is open wait for `UpdateBack`; later ones are
 * answered on the spot. Its parents are the bundles that depend on it, and its own path when it is
 * used in its own right. Unloading needs `_assets` to be empty, and spreads to dependencies left
 * without use and to all dependants.
 */
#include "resources/bundles/ABAsset.h"

#include "base/TypeBuilder.h"
#include "core/SnManager.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Console.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "resources/CommonAssetManager.h"
#include "resources/TypeAB.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/Dependencies.h"

namespace zorva {
namespace {

Value ToList(const std::vector<engine::EngineObject*>& assets) {
    return std::make_shared<List>(assets.begin(), assets.end());
}

}  // namespace

// Meant for the deferred answers, which run far from the code that asked. `ABAsset::Answer` calls
// the action directly instead, so there an exception reaches the asker.
void AssetRequest::Answer(const Value& asset) const {
    if (action) engine::RunGuarded("The callback of an asset load", [&] { action(asset, parm); });
}

void ABAsset::Describe(TypeBuilder<ABAsset>& type) {
    type.Property("abState", [](ABAsset& bundle) { return bundle.abState; })
        .Property("isDiscard", [](ABAsset& bundle) { return bundle.isDiscard; })
        .Property("path", &ABAsset::path)
        .Property("resVO", &ABAsset::resVO)
        .Property("childList", &ABAsset::childList)
        .Property("progress", &ABAsset::progress)
        .Method("HasDependencies", &ABAsset::HasDependencies);
}

ABAsset::ABAsset(std::string realPath, std::shared_ptr<ResVO> record)
    : _path(std::move(realPath)), _resVO(std::move(record)), sn(SnManager::instance().GetSn()) {}

ABAsset::ABAsset(std::string realPath, engine::AssetBundle* bundle, bool isDependency, std::shared_ptr<ResVO> record)
    : ABAsset(std::move(realPath), std::move(record)) {
    InitAssetData(nullptr, bundle);
    SetIsDependencies(isDependency);
}

ABAsset::~ABAsset() = default;

float ABAsset::progress() const {
    // Also 0 for a bundle opened synchronously and after `Unload`, so 0 doesn't mean that the
    // opening has yet to begin.
    return _abRequest ? _abRequest->GetProgress() : 0;
}

void ABAsset::InitAssetData(std::shared_ptr<engine::AssetBundleCreateRequest> request, engine::AssetBundle* bundle) {
    _abRequest = std::move(request);
    _assetbundle = bundle;
    // A null bundle gives `Loading` even when there is no request either, as after a failed
    // synchronous opening.
    abState = bundle ? ABState::LoadOk : ABState::Loading;
}

// Fetches the bundle at its first use, not when the opening ends. While none is found, each call
// tries the system's again.
void ABAsset::InitAssetBundle() {
    if (!_assetbundle && _abRequest && _abRequest->IsDone()) _assetbundle = _abRequest->GetAssetBundle();
    if (!_assetbundle) _assetbundle = AssetManager::GetAssetBundleFromSystem(_resVO.get());
}

void ABAsset::ActionLoading() {
    if (abState != ABState::Loading) return;
    // A finished request is enough, even if it brought no bundle; that shows only when an asset is
    // asked for.
    if (_assets.empty() && !(_abRequest && _abRequest->IsDone())) return;
    abState = ABState::LoadOk;
    CommonAssetManager::AbAssetLoad(*this);
    // Makes up for a `Destory` that came during the opening and could only set the flag.
    if (isDiscard) Destory();
}

void ABAsset::FinishOpening() {
    // The result is dropped here, since asking for it is what completes the request; `Unload`
    // picks the bundle up afterwards.
    if (_abRequest) _abRequest->GetAssetBundle();
}

// No value means that the bundle must be read, while an absent `Value` is an answer: there is
// nothing. The cache comes before the discard check, so a discarded bundle still gives what it
// holds.
std::optional<Value> ABAsset::AnswerWithoutBundle(const std::string& name) const {
    if (name.empty()) {
        LogManager::instance().LogWarning("从ABAsset中获取的资源名称为空！");
        return Value();
    }
    if (const Value* cached = _assets.Find(name)) return *cached;
    if (!isDiscard) return std::nullopt;
    LogManager::instance().LogWarning("请不要重被废弃的ABAsset中获取资源：" + name);
    return Value();
}

Value ABAsset::GetAssetByName(const std::string& name) {
    if (const std::optional<Value> answer = AnswerWithoutBundle(name)) return *answer;
    InitAssetBundle();
    if (!_assetbundle) {
        engine::Console::Log(fmt::format("资源获取出现了异常，请检查：{},assets:{}", _path, name));
        return {};
    }
    Value asset;
    if (!Contains(name, engine::SceneSuffix)) {
        asset = isABPackage ? ToList(_assetbundle->LoadAllAssets()) : _assetbundle->LoadAsset(name);
    }
    // Nobody releases a text, so it must not count.
    if (!asset.TryAs<engine::TextAsset>()) _assets[name] = asset;
    return asset;
}

Value ABAsset::GetAssetByName(const AssetRequest& request) {
    Value asset = GetAssetByName(request.name);
    // A damaged file gives nothing too, but is logged as such when it is read.
    const bool isLacking = asset.IsAbsent() && _assetbundle && !isABPackage &&
                           !Contains(request.name, engine::SceneSuffix) && !_assetbundle->Contains(request.name);
    if (isLacking) {
        LogManager::instance().LogWarning(
            fmt::format("{}  == not in its bundle {}", request.path, TypeAB::GetFileABPath(request.path)));
        LogAskedFor(request.path, request.askedAt);
    }
    return asset;
}

void ABAsset::Answer(const AssetRequest& request) {
    if (abState != ABState::LoadOk) {
        // Even if `ActionLoading` finds the opening done, the request stays in line for
        // `UpdateBack`, behind the earlier ones.
        waiting.push_back(request);
        ActionLoading();
    } else if (request.action) {
        request.action(GetAssetByName(request), request.parm);
    }
}

engine::Routine ABAsset::GetAssetByNameAsync(std::string name, Callback action) {
    // Keeps the bundle object alive while the routine is suspended, when the registry may let go
    // of it.
    const auto self = SharedFrom(this);
    std::optional<Value> asset = AnswerWithoutBundle(name);
    if (!asset) InitAssetBundle();
    if (!asset && _assetbundle && !Contains(name, engine::SceneSuffix)) {
        const auto request = isABPackage ? _assetbundle->LoadAllAssetsAsync() : _assetbundle->LoadAssetAsync(name);
        co_await engine::WaitFor(request);
        // Unlike in the synchronous load, a missing asset is not entered, so a later request looks
        // for it again.
        if (request->GetAsset())
            asset = _assets[name] = isABPackage ? ToList(request->GetAllAssets()) : request->GetAsset();
    }
    action(asset.value_or(Value()), name);
}

void ABAsset::UpdateBack() {
    if (abState != ABState::LoadOk) return;
    const auto self = SharedFrom(this);
    // The list is moved out first because a callback may destroy the bundle, and `Unload` clears
    // `waiting`. The remaining requests are still answered, then with nothing.
    for (const AssetRequest& request : std::exchange(waiting, {})) request.Answer(GetAssetByName(request));
}

void ABAsset::RemoveParent(std::string_view key) {
    _parentMap.Remove(key);
    // Losing the last parent doesn't unload anything by itself; `ReleaseDependencies` does that as
    // a separate step.
    if (_parentMap.empty()) CommonAssetManager::AbAssetFree(*this);
}

void ABAsset::SetIsDependencies(bool isDependency) {
    if (!isDependency) AddParent(_path);
}

void ABAsset::AddChild(std::string realPath) {
    if (!_childList) _childList.emplace();
    _childList->push_back(std::move(realPath));
}

void ABAsset::AddParentSelf(const std::string& manifestName) {
    AddParent(_path);
    // A list that exists, even an empty one, shows that the dependencies were looked up, so a
    // second call only renews the bundle's own entry.
    if (_childList) return;
    _childList.emplace();
    for (const ResVOPtr& record : FindDependencies(manifestName).value_or(Dependencies())) {
        AddChild(record->realPath());
        if (const auto child = AssetManager::GetAB(record->realPath())) child->AddParent(_path);
    }
}

// Without a path all assets are dropped; an empty path drops none, so the bundle goes only if it
// holds nothing; any other path drops that asset. Holding "Hero" and "Icon", a call with
// "UI_A/Hero.png" removes "Hero" and returns, and one for "Icon" then unloads the bundle.
void ABAsset::Destory(std::optional<std::string_view> assetPath) {
    if (!assetPath) {
        _assets.Clear();
    } else if (!assetPath->empty()) {
        _assets.Remove(TypeAB::GetFileABName(*assetPath));
    }
    if (!_assets.empty()) return;

    isDiscard = true;
    // Nothing has begun to open yet, so the bundle leaves the queue and passes as loaded, which
    // lets the unloading go on now.
    if (AssetManager::abAdapter().isReadyStartAb(_path)) {
        AssetManager::abAdapter().removeReadyStartAb(_path);
        abState = ABState::LoadOk;
    }
    if (abState != ABState::LoadOk) return;  // ActionLoading comes back to it.

    // The registry may hold the last reference, and `Unload` gives it up.
    const auto self = SharedFrom(this);
    Unload();
    ReleaseDependencies();
    ReleaseDependants();
}

// For a bundle that failed to open. The waiting requests go to the caller to be answered, and the
// dependants stay; `AreDependenciesOpen` then treats this one as gone.
std::vector<AssetRequest> ABAsset::Abandon() {
    const auto self = SharedFrom(this);
    isDiscard = true;
    AssetManager::abAdapter().DestroyAB(_path);
    ReleaseDependencies();
    return std::exchange(waiting, {});
}

// Leaving the registry first is what ends the recursion between dependencies and dependants.
void ABAsset::Unload() {
    // Fetches a bundle that was opened but never used, or it would stay open.
    InitAssetBundle();
    AssetManager::abAdapter().DestroyAB(_path);
    if (_assetbundle) _assetbundle->Unload(true);
    _abRequest.reset();
    waiting.clear();
}

void ABAsset::ReleaseDependencies() {
    for (const std::string& childPath : std::exchange(_childList, {}).value_or(std::vector<std::string>())) {
        const auto child = AssetManager::GetAB(childPath);
        if (!child) continue;
        child->RemoveParent(_path);
        // The empty path spares a dependency whose assets are still held.
        if (!child->HasDependencies()) child->Destory("");
    }
}

void ABAsset::ReleaseDependants() {
    // The bundle's own path may be among the keys; having left the registry, it isn't found.
    for (const std::string& key : _parentMap.Keys()) {
        if (const auto dependant = AssetManager::GetAB(key)) dependant->Destory();
    }
    ClearParent();
}

}  // namespace zorva
