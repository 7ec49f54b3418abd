#include "resources/download/DownLoadResComponent.h"

#include "core/log/LogManager.h"
#include "resources/AssetManager.h"
#include "resources/download/DownloadEvents.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/download/WaitingGroups.h"
#include "resources/update/ResManager.h"

namespace zorva {
namespace {

std::vector<ResVOPtr> FindMissing(const ResVOPtr& record, std::vector<ResVOPtr> dependencies) {
    dependencies.insert(dependencies.begin(), record);
    std::erase_if(dependencies, [](const ResVOPtr& each) { return AssetManager::CheckResExists(*each); });
    return dependencies;
}

}  // namespace

bool DownLoadResComponent::GetPathInWatiingDown(std::string_view path) {
    return WaitingGroups::Shared().Find(path) != nullptr;
}

void DownLoadResComponent::ClearWaitingGroups() {
    WaitingGroups::Shared().Clear();
}

bool DownLoadResComponent::AddDynamicDownLoad(const std::string& srcPathName, const ResVOPtr& resVO,
                                              const std::vector<ResVOPtr>& dps, const Callback& action,
                                              const Value& parm, bool isABPackage) {
    const std::vector<ResVOPtr> missing = FindMissing(resVO, dps);
    if (missing.empty()) return false;
    Join(WaitingGroups::Shared().ForFront(srcPathName), missing, action, parm, isABPackage);
    return true;
}

bool DownLoadResComponent::AddBackgroundDownLoad(const std::string& srcPathName, const ResVOPtr& resVO,
                                                 const std::vector<ResVOPtr>& dps, const Callback& action,
                                                 const Value& parm, bool isABPackage, int backgrounpIndex) {
    const std::vector<ResVOPtr> missing = FindMissing(resVO, dps);
    if (missing.empty()) return false;
    Join(WaitingGroups::Shared().ForBackground(srcPathName, backgrounpIndex), missing, action, parm, isABPackage);
    return true;
}

bool DownLoadResComponent::AddBackgroundDownLoad(const ResVOPtr& resVO) {
    if (AssetManager::CheckResExists(*resVO)) return false;
    WaitingGroups::Shared().ForBackground(resVO->name).AddDownLoadResVO(resVO);
    StartDownLoadGroup();
    return true;
}

void DownLoadResComponent::Join(DownLoadResVOGroup& group, const std::vector<ResVOPtr>& missing, const Callback& action,
                                const Value& parm, bool isABPackage) {
    for (const ResVOPtr& record : missing) group.AddDownLoadResVO(record);
    group.actions.push_back(action);
    group.parms.push_back(parm);
    group.isABPackage = isABPackage;
    StartDownLoadGroup();
}

void DownLoadResComponent::StartDownLoadGroup() {
    if (_curDownLoadGroup) return;
    if (!isStopLoad) _curDownLoadGroup = WaitingGroups::Shared().TakeNext(_curDownLoadType);
    const auto group = _curDownLoadGroup;
    _isLoading = group != nullptr;
    if (!group) return;

    DynamicDownManager::instance().SetLowSpeed(true);
    _downQueuest->Init();
    _downQueuest->OnStartDownAssets(ResManager::instance().resIPAddress, group->downLoadMap,
                                    std::bind_front(&DownLoadResComponent::OnDownComplete, this),
                                    std::bind_front(&DownLoadResComponent::OnDownProcess, this),
                                    std::bind_front(&DownLoadResComponent::OnDownError, this));
}

void DownLoadResComponent::Reset() {
    _downQueuest->Init();
    _curDownLoadGroup.reset();
    _otherDownLoadComponent = nullptr;
    _isLoading = false;
}

bool DownLoadResComponent::ReCheckDownLoadMap(DownLoadResVOGroup& group) {
    std::vector<std::string> present;
    for (const auto& [name, record] : group.downLoadMap) {
        if (AssetManager::CheckResExists(*record)) {
            present.push_back(name);
        } else if (!onCheckResExclude || onCheckResExclude(*this, *record)) {
            return false;
        }
    }
    for (const std::string& name : present) {
        group.downLoadMap.Remove(name);
        group.progressMap.Remove(name);
    }
    return true;
}

bool DownLoadResComponent::IsLoadingRes(const ResVO& resVO, bool isCheckLoading) const {
    return (_isLoading || !isCheckLoading) && _curDownLoadGroup && _curDownLoadGroup->downLoadMap.Contains(resVO.name);
}

bool DownLoadResComponent::GetPathIsDown(std::string_view path, float& progress, int& totalSize) const {
    const bool isCurrent = _curDownLoadGroup && _curDownLoadGroup->pathName == path;
    progress = isCurrent ? _curDownLoadGroup->curProgress() : 0;
    totalSize = isCurrent ? _curDownLoadGroup->totalSize() : 0;
    return isCurrent;
}

void DownLoadResComponent::ShowProgress(const ResVO& record, float progress) const {
    if (!IsLoadingRes(record, false)) return;
    const auto group = _curDownLoadGroup;
    group->progressMap[record.name] = progress;
    download_events::SendProgress(group->pathName, group->curProgress(), group->totalSize());
}

void DownLoadResComponent::OnDownProcess(DownRequest& request, float progress, int /*total*/) const {
    ShowProgress(*request.resVO, progress);
    if (_otherDownLoadComponent) _otherDownLoadComponent->ShowProgress(*request.resVO, progress);
}

void DownLoadResComponent::OnDownComplete(const ResCompleteVO& state, DownRequest* request) {
    const ResVOPtr record = request ? request->resVO : nullptr;
    if (record) record->ClearRealPathCache();
    const auto group = _curDownLoadGroup;
    if (!state.isEnd || !group) return;

    _otherDownLoadComponent = nullptr;
    download_events::SendComplete(group->pathName, record, false);
    if (_curDownLoadGroup != group) return;  // A handler has reset everything.
    _curDownLoadGroup.reset();
    if (onGroupLoadComplete) onGroupLoadComplete(*this, *group);
}

void DownLoadResComponent::OnDownError(DownRequest& request, const RequestErorr& error) {
    const auto group = _curDownLoadGroup;
    if (!group) return;
    const std::string message = error.Message(*request.resVO, request.requestURL);
    error.SendStatistics(*request.resVO, request.requestURL);
    LogManager::instance().LogInfo(message);

    if (_curDownLoadType == DownLoadType::front && error.isOverTime) group->errorRetryTime = 0;
    if (group->errorRetryTime < 1) {
        download_events::SendError(group->pathName, request.resVO, message);
    } else {
        --group->errorRetryTime;
        WaitingGroups::Shared().Append(group);
    }
    if (_curDownLoadGroup != group) return;
    _curDownLoadGroup.reset();
    StartDownLoadGroup();
    if (onGroupLoadError) onGroupLoadError(*this);
}

}  // namespace zorva
