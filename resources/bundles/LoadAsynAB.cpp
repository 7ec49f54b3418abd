/*
 * Takes an asynchronous request from path to answer in up to three stages: download, unpack, open.
 * `JLoadAsynFromFile` looks up the version record and joins a registered bundle if there is one;
 * otherwise it hands missing files to one of three download components, and a finished group sends
 * its requests through the same method again. Files that need unpacking wait in `_compressvoList`
 * until the write worker reports back. After that the request sits in the `ABAsset`, which is put
 * on the adapter's lists. Dependencies are unpacked and opened likewise, with the parent as their
 * user.
 */
#include "resources/bundles/LoadAsynAB.h"

#include <algorithm>

#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "engine/device/Console.h"
#include "resources/TypeAB.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

using ABState = ABAsset::ABState;

void Warn(const std::string& message) {
    LogManager::instance().LogWarning(message);
}

}  // namespace

LoadAsynAB::LoadAsynAB(ABAdapter& adapter) : _abAdapter(adapter) {
    for (DownLoadResComponent* component : components) {
        component->onGroupLoadComplete = std::bind_front(&LoadAsynAB::OnGroupLoadComplete, this);
        component->onGroupLoadError = std::bind_front(&LoadAsynAB::OnGroupLoadError, this);
        component->onCheckResExclude = std::bind_front(&LoadAsynAB::OnCheckResExclude, this);
    }
}

void LoadAsynAB::JLoadAsynFromFile(const std::string& pathName, const LoadCallback& action, const Value& parm,
                                   bool isABPackage, int backgrounpIndex) {
    const std::string fullPath = TypeAB::FullPath(pathName);
    const ResVOPtr record = GameVersion::instance().GetResVOByAssetPath(fullPath);
    // An unknown path ends in the log; the action is not called.
    if (!record) {
        Warn(fullPath + "  == 找不到对应ab资源");
        return LogAskedFor(fullPath);
    }
    const AssetRequest request{TypeAB::GetFileABName(fullPath), action, parm, fullPath,
                               LogHost::Current().CallingScript()};
    const std::string realPath = record->realPath();

    if (const auto bundle = _abAdapter.GetAB(realPath)) {
        bundle->isABPackage = isABPackage;
        return JoinRegistered(*bundle, *record, request);
    }

    // Resolved before the bundle is registered, so that a missing record leaves nothing behind;
    // the action then gets an empty value.
    const std::optional<Dependencies> dependencies = FindDependencies(record->wwwPath());
    if (!dependencies) return request.Answer({});
    DownLoadResComponent& component = ComponentFor(backgrounpIndex);
    const bool mustDownload =
        backgrounpIndex < 0 ? component.AddDynamicDownLoad(pathName, record, *dependencies, action, parm, isABPackage)
                            : component.AddBackgroundDownLoad(pathName, record, *dependencies, action, parm,
                                                              isABPackage, backgrounpIndex);
    // The component has taken the action and its parameter and gives them back through
    // `OnGroupLoadComplete`, so nothing is registered yet.
    if (mustDownload) return;

    const auto bundle = Register(realPath, record);
    bundle->isABPackage = isABPackage;
    bundle->SetChildList(LoadDependencies(*dependencies, realPath));  // First, so that they are opened first.
    if (record->NeedsUnpacking()) return LoadCompress(record, {realPath, "", {request}});
    AddABAsset(*bundle, {request});
}

void LoadAsynAB::JoinRegistered(ABAsset& bundle, const ResVO& record, const AssetRequest& request) {
    // A bundle that was registered as a dependency has no child list, since `LoadDependencies`
    // doesn't resolve theirs; the first direct request does it here.
    if (!bundle.childList()) {
        const std::optional<Dependencies> dependencies = FindDependencies(record.wwwPath());
        if (!dependencies) return request.Answer({});
        bundle.SetChildList(LoadDependencies(*dependencies, bundle.path()));
    }
    bundle.isDiscard = false;
    // A direct request counts as a user under the bundle's own `wwwPath`, while parents are
    // entered by real path.
    bundle.AddParent(record.wwwPath());

    // During an unpack the request waits in the `CompressVO`, otherwise in the bundle, which
    // answers at once if it is open.
    if (bundle.abState != ABState::Decompress) {
        if (bundle.abState == ABState::Loading) _abAdapter.AddLoadAsset(bundle.path());
        bundle.Answer(request);
    } else if (CompressVO* waiting = _compressvoList.Find(record.guidName)) {
        waiting->AddAction(request);
    } else {
        Warn("LoadOneFile>> not In compressList => " + bundle.path());
    }
}

// Goes one level deep, over the given list, and returns the paths in its order. A bundle that is
// already registered merely gains a user.
std::vector<std::string> LoadAsynAB::LoadDependencies(const Dependencies& dependencies, const std::string& parentPath) {
    std::vector<std::string> realPaths;
    for (const ResVOPtr& record : dependencies) {
        // The reference holds for this round only; the next `emplace_back` can move the strings.
        const std::string& realPath = realPaths.emplace_back(record->realPath());
        if (const auto bundle = _abAdapter.GetAB(realPath)) {
            bundle->isDiscard = false;
            bundle->AddParent(parentPath);
        } else if (!record->NeedsUnpacking()) {
            AddDependenciesAsset(realPath, parentPath, record);
        } else {
            // Registered before the unpack, so that later requests find the bundle and join the
            // wait. The parent becomes its user in `AddDependenciesAsset`, once the unpack is
            // done.
            Register(realPath, record);
            LoadCompress(record, {realPath, parentPath, {}});
        }
    }
    return realPaths;
}

std::shared_ptr<ABAsset> LoadAsynAB::Register(const std::string& realPath, const ResVOPtr& record) {
    auto bundle = _abAdapter.GetAB(realPath);
    if (!bundle) _abAdapter.AddAB(realPath, bundle = std::make_shared<ABAsset>(realPath, record));
    return bundle;
}

void LoadAsynAB::AddABAsset(ABAsset& bundle, const std::vector<AssetRequest>& requests) {
    bundle.InitAssetData(nullptr, nullptr);
    bundle.SetIsDependencies(false);
    for (const AssetRequest& request : requests) bundle.Answer(request);
    _abAdapter.AddLoadAsset(bundle.path());
    _abAdapter.AddReadyStartAb(bundle.path());
}

// Serves both a file that is ready and one just unpacked; in the second case `Register` finds the
// bundle that was registered when the unpack began, if it is still there.
void LoadAsynAB::AddDependenciesAsset(const std::string& realPath, const std::string& parentPath,
                                      const ResVOPtr& record) {
    const auto bundle = Register(realPath, record);
    bundle->isDiscard = false;
    bundle->InitAssetData(nullptr, nullptr);
    bundle->AddParent(parentPath);
    _abAdapter.AddReadyStartAb(realPath);
}

void LoadAsynAB::LoadCompress(const ResVOPtr& record, CompressVO waiting) {
    // Stored before the unpack is asked for, so that the callbacks find it.
    _compressvoList[record->guidName] = std::move(waiting);
    DecompressionAndWriteFileUtil::instance().AddDecompressFile(record, false,
                                                                Callback(this, &LoadAsynAB::DecompressCompeteBack),
                                                                Callback(this, &LoadAsynAB::DecompressErrorBack));
}

// The entry leaves the list with its requests, so each wait ends once. An unpack that reports
// after `Reset` finds no entry and is only logged.
std::optional<LoadAsynAB::CompressVO> LoadAsynAB::TakeCompressVO(const ResVO& record) {
    CompressVO* entry = _compressvoList.Find(record.guidName);
    if (!entry) {
        Warn("LoadAsynAB.LoadCompeteBack>>ResVO is not in compressList :: " + record.guidName);
        return std::nullopt;
    }
    CompressVO taken = std::move(*entry);
    _compressvoList.Remove(record.guidName);
    return taken;
}

void LoadAsynAB::DecompressCompeteBack(const std::string& /*fileName*/, const ResVOPtr& record) {
    const std::optional<CompressVO> waiting = TakeCompressVO(*record);
    if (!waiting) return;
    // With a parent and two requests that joined later, both branches run: the bundle is set up
    // for the parent first, then takes the two requests.
    if (waiting->isDependencies()) AddDependenciesAsset(waiting->pathGUId, waiting->parentUrl, record);
    // Direct requests may have joined a dependency too.
    if (!waiting->requests.empty()) AddABAsset(*Register(waiting->pathGUId, record), waiting->requests);
}

void LoadAsynAB::DecompressErrorBack(const std::string& /*fileName*/, const ResVOPtr& record) {
    const std::optional<CompressVO> waiting = TakeCompressVO(*record);
    if (!waiting) return;
    // Taken out of the registry first, so that an action that asks for the path again starts
    // afresh and doesn't join a bundle that will never open.
    if (const auto bundle = _abAdapter.GetAB(waiting->pathGUId)) bundle->Abandon();
    for (const AssetRequest& request : waiting->requests) request.Answer({});
}

DownLoadResComponent& LoadAsynAB::ComponentFor(int backgrounpIndex) {
    // Index -1 gives the main component, 0 up to just below `BIG_BACK_INDEX` the background one,
    // and higher ones the big one.
    if (backgrounpIndex < 0) return _mainDownComponent;
    return backgrounpIndex < DownLoadResComponent::BIG_BACK_INDEX ? _backgroundDownComponent
                                                                  : _bigBackgoundDownComponent;
}

void LoadAsynAB::OnGroupLoadComplete(DownLoadResComponent& component, const DownLoadResVOGroup& group) {
    for (size_t index = 0; index < group.actions.size(); ++index) {
        engine::RunGuarded("The callback of an asset load", [&] {
            // Asks as a front load whichever component did the download: with the files there, the
            // request goes on to the unpack or the open.
            JLoadAsynFromFile(group.pathName, group.actions[index], group.parms[index], group.isABPackage, FrontIndex);
        });
    }
    CheckRestartComponent(component);
}

void LoadAsynAB::CheckRestartComponent(DownLoadResComponent& component) {
    // Started before the test below, so that a group that begins here counts when the speed is
    // chosen.
    component.StartDownLoadGroup();
    DynamicDownManager::instance().SetLowSpeed(std::ranges::any_of(components, &DownLoadResComponent::isLoading));
}

bool LoadAsynAB::OnCheckResExclude(DownLoadResComponent& component, const ResVO& record) {
    for (DownLoadResComponent* other : components) {
        if (other == &component || !other->IsLoadingRes(record, true)) continue;
        other->AddOtherDownLoadComponent(&component);
        return true;
    }
    return false;
}

bool LoadAsynAB::CheckResInDown(std::string_view path, float& progress, int& totalSize) const {
    // The first component that reports the path fills in the numbers; for a path that only waits,
    // the last test gives true without them.
    const auto isFetching = [&](const auto* component) { return component->GetPathIsDown(path, progress, totalSize); };
    return std::ranges::any_of(components, isFetching) || DownLoadResComponent::GetPathInWatiingDown(path);
}

bool LoadAsynAB::AddCunstomLoadDependenciesAsset(const std::string& realPath, const std::string& parentPath) {
    const auto bundle = _abAdapter.GetAB(realPath);
    const auto parent = _abAdapter.GetAB(parentPath);
    if (!bundle || !parent) return false;
    // Drops all earlier users, so the given parent is the only one left.
    bundle->ClearParent();
    bundle->AddParent(parentPath);
    parent->AddChild(realPath);
    return true;
}

void LoadAsynAB::Reset() {
    _compressvoList.Clear();
    DownLoadResComponent::ClearWaitingGroups();
    for (DownLoadResComponent* component : components) component->Reset();
    DynamicDownManager::instance().SetLowSpeed(false);
}

}  // namespace zorva
