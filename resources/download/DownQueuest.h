#pragma once

#include "resources/download/DownRequest.h"

namespace zorva {

/// The state of a queue after a file was completed.
class ResCompleteVO : public Object {
public:
    static void Describe(TypeBuilder<ResCompleteVO>& type);

    ResCompleteVO(bool end, int all) : allRes(all), isEnd(end) {}

    int allRes;
    bool isEnd;
};

/// Fetches a batch of files one at a time and has the write worker install each; after a failure it starts no more.
/// Always shared, since a handler may drop the queue that calls it. Dropping it ends its transfer.
class DownQueuest : public Object {
public:
    static constexpr size_t MAX_LOAD_REQUEST = 1;

    /// The request is null when nothing had to be fetched.
    using CompleteHandler = std::function<void(const ResCompleteVO&, DownRequest*)>;
    using ProgressHandler = std::function<void(DownRequest&, float progress, int total)>;
    using ErrorHandler = std::function<void(DownRequest&, const RequestErorr&)>;

    explicit DownQueuest(bool isDynamicRes) : isDynamicRes(isDynamicRes) {}
    ~DownQueuest() override { Init(); }

    /// Forgets every file.
    void Init();
    /// `ip` is the server's base address. The manifest goes last, so that it never names a bundle that is not there.
    void OnStartDownAssets(std::string_view ip, const ResVOMap& list, CompleteHandler complete,
                           ProgressHandler progress, ErrorHandler error);
    void DownAsset(std::string_view url, const ResVOPtr& record);
    /// Everything has been written, and nothing has failed.
    bool isEnd() const;

    /// The files are fetched on demand, so the installed list already has them.
    const bool isDynamicRes;
    int allResTime = 0;

private:
    using Requests = OrderedMap<std::string, std::shared_ptr<DownRequest>>;

    void Enqueue(std::string_view url, const ResVOPtr& record);
    void CheckStartDown();
    void RequestComplete(DownRequest& request);
    void RequestError(DownRequest& request, const RequestErorr& error);
    void RequestProgress(DownRequest& request, float progress, int total);
    void DecompressCallBack(const std::string& fileName, const ResVOPtr& record);
    void DecompressErrorBack(const std::string& fileName, const ResVOPtr& record);
    void ReportComplete(DownRequest* request);

    // By URL, but for those with the write worker, which are by file name.
    Requests _waitList;
    Requests _downList;
    Requests _decompressList;
    Requests _completeList;
    Requests _errorList;
    CompleteHandler _completeFunc;
    ProgressHandler _progressFunc;
    ErrorHandler _errorFunc;
};

}  // namespace zorva
