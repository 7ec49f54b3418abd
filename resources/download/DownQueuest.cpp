#include "resources/download/DownQueuest.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/PathData.h"
#include "core/log/LogManager.h"
#include "resources/ResourceHost.h"
#include "resources/download/ServerUrl.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"

namespace zorva {
namespace {

constexpr char ScriptBundle[] = "Assets/ResourcesData/LuaScript";

/// A handler that keeps the queue alive while it runs, and does nothing once the queue is gone.
template <class... Parameters>
auto Weakly(DownQueuest* queue, void (DownQueuest::*method)(Parameters...)) {
    return [weak = std::weak_ptr(SharedFrom(queue)), method](Parameters... arguments) {
        if (const auto alive = weak.lock()) (alive.get()->*method)(arguments...);
    };
}

template <class Map>
typename Map::mapped_type Take(Map& map, std::string_view key) {
    const auto* found = map.Find(key);
    typename Map::mapped_type taken = found ? *found : nullptr;
    map.Remove(key);
    return taken;
}

}  // namespace

void ResCompleteVO::Describe(TypeBuilder<ResCompleteVO>& type) {
    type.Constructor<bool, int>().Field("allRes", &ResCompleteVO::allRes).Field("isEnd", &ResCompleteVO::isEnd);
}

void DownQueuest::Init() {
    for (const auto& [url, request] : _downList) request->Stop();
    for (Requests* list : {&_waitList, &_downList, &_decompressList, &_completeList, &_errorList}) list->Clear();
}

void DownQueuest::OnStartDownAssets(std::string_view ip, const ResVOMap& list, CompleteHandler complete,
                                    ProgressHandler progress, ErrorHandler error) {
    const auto self = SharedFrom(this);
    _completeFunc = std::move(complete);
    _progressFunc = std::move(progress);
    _errorFunc = std::move(error);
    allResTime = static_cast<int>(list.size());
    if (list.empty()) {
        try {
            ReportComplete(nullptr);
        } catch (const std::exception& failure) {
            LogManager::instance().LogWarning(std::string("exception:") + failure.what());
        }
        return;
    }

    std::vector<ResVOPtr> records;
    for (const auto& [name, record] : list) records.push_back(record);
    std::ranges::stable_partition(records,
                                  [](const ResVOPtr& each) { return each->name != PathData::MAIN_FEAST_NAME; });
    for (const ResVOPtr& record : records) Enqueue(ServerUrl(ip, *record), record);
    CheckStartDown();
}

void DownQueuest::DownAsset(std::string_view url, const ResVOPtr& record) {
    const auto self = SharedFrom(this);
    Enqueue(url, record);
    CheckStartDown();
}

void DownQueuest::Enqueue(std::string_view url, const ResVOPtr& record) {
    url = Trim(url);
    if (url.empty()) return ReportComplete(nullptr);
    if (const auto* done = _completeList.Find(url)) return ReportComplete(done->get());
    if (_downList.Contains(url) || _waitList.Contains(url)) return;

    const auto request = std::make_shared<DownRequest>(std::string(url), record);
    request->completeFunction = Weakly(this, &DownQueuest::RequestComplete);
    request->errorFunction = Weakly(this, &DownQueuest::RequestError);
    request->processFunction = Weakly(this, &DownQueuest::RequestProgress);
    _waitList.Add(request->requestURL, request);
}

void DownQueuest::CheckStartDown() {
    if (_waitList.empty() || _downList.size() >= MAX_LOAD_REQUEST) return;
    const auto request = _waitList.begin()->second;
    _waitList.Remove(request->requestURL);
    _downList.Add(request->requestURL, request);
    request->StartLoad();
}

bool DownQueuest::isEnd() const {
    return _downList.empty() && _waitList.empty() && _decompressList.empty() && _errorList.empty();
}

// The handlers are called through copies, because one may start the next batch and so replace itself.

void DownQueuest::RequestProgress(DownRequest& request, float progress, int total) {
    if (const auto handler = _progressFunc) handler(request, progress, total);
}

void DownQueuest::RequestComplete(DownRequest& request) {
    const ResVOPtr& record = request.resVO;
    _decompressList[record->guidName] = SharedFrom(&request);
    _downList.Remove(request.requestURL);
    DecompressionAndWriteFileUtil::instance().AddDecompressFile(
        request.TakeModel(), record, true, Weakly(this, &DownQueuest::DecompressCallBack),
        Weakly(this, &DownQueuest::DecompressErrorBack), record->isZip(), isDynamicRes);
}

void DownQueuest::RequestError(DownRequest& request, const RequestErorr& error) {
    _errorList[request.requestURL] = SharedFrom(&request);
    _downList.Remove(request.requestURL);
    if (const auto handler = _errorFunc) handler(request, error);
}

void DownQueuest::DecompressCallBack(const std::string& fileName, const ResVOPtr& /*record*/) {
    const auto request = Take(_decompressList, fileName);
    if (!request) return;
    _completeList[request->requestURL] = request;
    CheckStartDown();
    ReportComplete(request.get());
}

void DownQueuest::DecompressErrorBack(const std::string& fileName, const ResVOPtr& record) {
    if (record->name == ScriptBundle) {
        ResourceHost::Current().BtnFixGame();
        ResourceHost::Current().RestartGame();
    } else if (const auto request = Take(_decompressList, fileName)) {
        RequestError(*request, {.otherErorr = WriteFailedText});
    }
}

void DownQueuest::ReportComplete(DownRequest* request) {
    if (const auto handler = _completeFunc) handler(ResCompleteVO(isEnd(), allResTime), request);
}

}  // namespace zorva
