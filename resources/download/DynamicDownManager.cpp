#include "resources/download/DynamicDownManager.h"

#include "base/Sleep.h"
#include "core/PathData.h"
#include "core/files/DirectoryUtil.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/ErrorTrace.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/web/HttpStream.h"
#include "engine/web/WebRequest.h"
#include "resources/download/ServerUrl.h"
#include "resources/files/InstalledFiles.h"

namespace zorva {
namespace {

using namespace std::chrono_literals;

constexpr size_t bytebuff = 10240;
constexpr int MaxRetries = 3;
constexpr auto RetryPause = 200ms;
constexpr auto RestPause = 2000ms;

std::string DownloadFolder() {
    return PersistentFileUtil::GetPersistentFilePath(PathData::URL_DYNAMIC_DOWN_ASSET);
}

}  // namespace

void DyanamicDownVO::DoError(std::string wwwError, std::string selfErorr) {
    const bool isOverTime = Contains(wwwError, "timed out") || Contains(selfErorr, "timed out");
    requestError = {std::move(wwwError), std::move(selfErorr), isOverTime};
    isError = true;
}

DynamicDownManager& DynamicDownManager::instance() {
    return engine::Engine::Get<DynamicDownManager>();
}

DynamicDownManager::DynamicDownManager() {
    try {
        Directory::Create(DownloadFolder());
        DirectoryUtil::DeleteFileOrFolder(DownloadFolder(), {});
    } catch (const Error& error) {
        engine::Console::Log(fmt::format("DynamicDownManager{},{}", error.what(), ErrorTrace(error)));
    }
}

void DynamicDownManager::AddData(std::string url, const ResVOPtr& resVO, DyanamicDownVO::CompleteHandler complete,
                                 DyanamicDownVO::ErrorHandler erorr) {
    const std::string name = Require(resVO).isCustomAsset ? resVO->name : resVO->wwwPath();
    DyanamicDownVO job{std::move(url), resVO, DownloadFolder() + "/" + name, std::move(complete), std::move(erorr)};
    if (!InstalledFiles::IsSafe(*resVO)) {
        job.DoError("", "The file name is not allowed");
        return _callBackQueue.Enqueue(std::move(job));
    }
    _dataQueue.Enqueue(std::move(job));
    CheckLoad();
}

void DynamicDownManager::CheckLoad() {
    if (!_thread.joinable()) _thread = std::jthread(std::bind_front(&DynamicDownManager::ThreadHandler, this));
}

void DynamicDownManager::RemoveData(const ResVO* resVO, bool isRemove) {
    if (!resVO || resVO->name.empty()) return;
    const std::scoped_lock lock(removeMutex);
    if (isRemove) {
        _removeDict.insert(resVO->name);
    } else {
        _removeDict.erase(resVO->name);
    }
}

bool DynamicDownManager::IsRemoved(const std::string& name) {
    const std::scoped_lock lock(removeMutex);
    return _removeDict.contains(name);
}

void DynamicDownManager::Update() {
    const std::optional<DyanamicDownVO> job = _callBackQueue.TryDequeue();
    if (!job) return;
    if (!job->isError) return job->complete(job->resVO, job->GetFileName());
    job->requestError.SendStatistics(*job->resVO, job->url);
    if (job->error) job->error(job->resVO, job->requestError);
}

void DynamicDownManager::StopThread() {
    _thread = {};
    _dataQueue.Clear();
    _callBackQueue.Clear();
    _removeDict.clear();
}

void DynamicDownManager::ThreadHandler(const std::stop_token& stop) {
    do {
        std::optional<DyanamicDownVO> job = _dataQueue.TryDequeue();
        if (!job || IsRemoved(job->resVO->name)) continue;
        DownloadWithRetries(*job, stop);
        _callBackQueue.Enqueue(std::move(*job));
    } while (SleepUnlessStopped(stop, RestPause));
}

void DynamicDownManager::DownloadWithRetries(DyanamicDownVO& job, const std::stop_token& stop) const {
    while (true) {
        try {
            return Download(job, stop);
        } catch (const std::exception& error) {
            if (job.errorCount == MaxRetries || !SleepUnlessStopped(stop, RetryPause)) {
                return job.DoError("", fmt::format("{}\n{}", error.what(), ErrorTrace(error)));
            }
            ++job.errorCount;
        }
    }
}

void DynamicDownManager::Download(const DyanamicDownVO& job, const std::stop_token& stop) const {
    engine::HttpStream response({.url = job.url, .openTimeout = 5s, .readTimeout = 2s}, stop);
    response.RequireSuccess();
    if (const int64_t limit = DownloadLimit(*job.resVO); response.ContentLength() > limit) {
        const std::string why = engine::WebRequest::TooLargeError(limit);
        LogGivenUp(job.url, why);
        throw IoError(why);
    }
    Directory::CreateParentOf(job.GetFileName());
    FileStream file(job.GetFileName(), FileStream::Mode::Replace);

    std::array<uint8_t, bytebuff> readBytes;
    int64_t received = 0;
    while (received < response.ContentLength()) {
        if (received > 0 && isLowSpeed) SleepUnlessStopped(stop, RestPause);
        const ByteSpan chunk = response.Read(readBytes);
        if (chunk.empty() || stop.stop_requested()) break;
        file.Write(chunk);
        received += std::ssize(chunk);
    }
    if (received != response.ContentLength()) throw IoError("文件大小下载不一致");

    // The record's digest is that of the plain bytes, which for a compressed bundle only the write worker sees.
    if (!job.resVO->TravelsCompressed() && PersistentFileUtil::GetFileMD5(job.GetFileName()) != job.resVO->md5) {
        throw IoError(WrongMd5Text);
    }
}

}  // namespace zorva
