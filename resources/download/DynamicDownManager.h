#pragma once

#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "core/collections/SyncQueue.h"
#include "resources/download/RequestErorr.h"
#include "resources/version/ResVO.h"

namespace zorva {

/// One job of the on-demand downloader.
struct DyanamicDownVO {
    using CompleteHandler = std::function<void(const ResVOPtr&, const std::string& fileName)>;
    using ErrorHandler = std::function<void(const ResVOPtr&, const RequestErorr&)>;

    /// Where the download goes, below "DynamicDown".
    const std::string& GetFileName() const { return fileName; }
    void DoError(std::string wwwError, std::string selfErorr);

    std::string url;
    ResVOPtr resVO;
    std::string fileName;
    CompleteHandler complete;
    ErrorHandler error;
    int errorCount = 0;
    bool isError = false;
    RequestErorr requestError;
};

/// Fetches single files straight to disk on a thread of its own, gently: it rests between jobs, and crawls while the
/// download components are busy. It is called, and calls back, on the main thread. The engine owns it.
class DynamicDownManager {
public:
    static DynamicDownManager& instance();

    /// Deletes the downloads of earlier runs.
    DynamicDownManager();

    void AddData(std::string url, const ResVOPtr& resVO, DyanamicDownVO::CompleteHandler complete,
                 DyanamicDownVO::ErrorHandler erorr);
    /// While a name is removed, its jobs that have not started are dropped without a callback.
    void RemoveData(const ResVO* resVO, bool isRemove);
    /// Delivers one finished job, if there is one.
    void Update();
    /// Ends the thread and drops every job. The next job starts a new one.
    void StopThread();

    bool lowSpeed() const { return isLowSpeed; }
    void SetLowSpeed(bool value) { isLowSpeed = value; }

private:
    void CheckLoad();
    void ThreadHandler(const std::stop_token& stop);
    bool IsRemoved(const std::string& name);
    void DownloadWithRetries(DyanamicDownVO& job, const std::stop_token& stop) const;
    void Download(const DyanamicDownVO& job, const std::stop_token& stop) const;

    SyncQueue<DyanamicDownVO> _dataQueue;
    SyncQueue<DyanamicDownVO> _callBackQueue;
    std::atomic<bool> isLowSpeed = false;
    std::mutex removeMutex;
    std::set<std::string> _removeDict;
    std::jthread _thread;  ///< Last, so that it ends before what it uses.
};

}  // namespace zorva
