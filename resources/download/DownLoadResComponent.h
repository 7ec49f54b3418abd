#pragma once

#include "resources/download/DownLoadResVOGroup.h"
#include "resources/download/DownQueuest.h"

namespace zorva {

/// Fetches the download groups of one class of urgency, one at a time, from the list of waiting groups that all the
/// components share. The asynchronous loader owns one of each class.
class DownLoadResComponent {
public:
    enum class DownLoadType { front, back, big_back };

    /// Background groups from this index on belong to `big_back`.
    static constexpr int BIG_BACK_INDEX = 999;

    static bool GetPathInWatiingDown(std::string_view path);
    static void ClearWaitingGroups();

    explicit DownLoadResComponent(DownLoadType type) : _curDownLoadType(type) {}

    // These tell whether anything is missing. If so, the request waits in the group of its path.
    bool AddDynamicDownLoad(const std::string& srcPathName, const ResVOPtr& resVO, const std::vector<ResVOPtr>& dps,
                            const Callback& action, const Value& parm, bool isABPackage);
    bool AddBackgroundDownLoad(const std::string& srcPathName, const ResVOPtr& resVO, const std::vector<ResVOPtr>& dps,
                               const Callback& action, const Value& parm, bool isABPackage, int backgrounpIndex);
    bool AddBackgroundDownLoad(const ResVOPtr& resVO);

    /// Starts the next group of its class, unless it is busy.
    void StartDownLoadGroup();
    /// Gives the current group up without a report.
    void Reset();

    /// The partner is shown the progress of the files that its own group also holds.
    void AddOtherDownLoadComponent(DownLoadResComponent* component) { _otherDownLoadComponent = component; }
    /// Takes the files that are present by now out of the group. False, with no change, when a missing one is excluded.
    bool ReCheckDownLoadMap(DownLoadResVOGroup& group);

    bool isLoading() const { return _isLoading; }
    DownLoadType curDownLoadType() const { return _curDownLoadType; }
    bool IsLoadingRes(const ResVO& resVO, bool isCheckLoading) const;
    bool GetPathIsDown(std::string_view path, float& progress, int& totalSize) const;

    bool isStopLoad = false;
    std::function<void(DownLoadResComponent&, const DownLoadResVOGroup&)> onGroupLoadComplete;
    std::function<void(DownLoadResComponent&)> onGroupLoadError;
    /// Whether another component is fetching the record.
    std::function<bool(DownLoadResComponent&, const ResVO&)> onCheckResExclude;

private:
    void Join(DownLoadResVOGroup& group, const std::vector<ResVOPtr>& missing, const Callback& action,
              const Value& parm, bool isABPackage);
    void ShowProgress(const ResVO& record, float progress) const;
    void OnDownProcess(DownRequest& request, float progress, int total) const;
    void OnDownComplete(const ResCompleteVO& state, DownRequest* request);
    void OnDownError(DownRequest& request, const RequestErorr& error);

    const std::shared_ptr<DownQueuest> _downQueuest = std::make_shared<DownQueuest>(true);
    std::shared_ptr<DownLoadResVOGroup> _curDownLoadGroup;
    DownLoadResComponent* _otherDownLoadComponent = nullptr;
    bool _isLoading = false;
    DownLoadType _curDownLoadType;
};

}  // namespace zorva
