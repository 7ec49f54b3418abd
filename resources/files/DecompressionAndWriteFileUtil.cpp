/*
 * Checks, decodes and writes resource files on one background thread, and reports each result on
 * the main thread. The Add and Copy methods build a FileHandleVO, and Queue posts it as a task;
 * files from the package first pass through the WWWFile routine, which reads their bytes. The
 * thread writes the file, enters its record in the installed list and puts the item in
 * _callBackList, from which Update calls the complete or the error callback. The mutex guards the
 * task queues and isWorking. After a long idle time the worker destroys itself, and the next
 * instance() call makes a new one.
 */
#include "resources/files/DecompressionAndWriteFileUtil.h"

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/codecs/LZCompresser.h"
#include "core/codecs/MD5Util.h"
#include "core/files/File.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Console.h"
#include "engine/scene/Routine.h"
#include "platform/PlatformManager.h"
#include "resources/files/InstalledFiles.h"
#include "resources/update/ResUpdate.h"

namespace zorva {
namespace {

using Worker = DecompressionAndWriteFileUtil;

// Counted in unscaled seconds by Update, which starts again from 0 whenever it finds work.
constexpr float IdleLifetime = 300;
constexpr float PauseBetweenReads = 0.01f;
constexpr double ReadTimeout = 60;
constexpr int ReadLoaded = 1;
constexpr int ReadMissing = -1;

std::string Complaint(const std::exception& error) {
    return fmt::format("DecompressionAndWriteFileUtil:{}，堆栈：{}", error.what(), ErrorTrace(error));
}

/// Leaves `bytes` null when the package can't give the file.
engine::Routine ReadPackagedFile(std::string path, std::string name, BytesPtr& bytes) {
    PlatformManager& platform = PlatformManager::instance();
    platform.StartReadAssetFile(path);
    const engine::Deadline timeout(ReadTimeout, engine::TimeBase::Unscaled);
    int state = 0;
    // Asks once a frame until the platform reports the file as loaded or missing, or the time is
    // up.
    while (state = platform.CheckAssetHasLoad(path),
           state != ReadLoaded && state != ReadMissing && !timeout.IsReached()) {
        co_await engine::Wait::NextFrame();
    }
    LogManager& log = LogManager::instance();
    if (state == ReadMissing) log.LogError(fmt::format("StreamingAsset不存在，文件地址：{}  资源路径：{}", path, name));
    // Asked for in every case, even after a timeout: the null pointer, not the state, is what
    // tells WWWFile of a failure.
    bytes = platform.GetAssetByte(path);
    if (!bytes)
        log.LogError(fmt::format("Andorid Copy 加载asset的byte资源不存在 请检查： URL：{}, Path：{}", path, name));
}

}  // namespace

void Worker::Describe(TypeBuilder<Worker>& type) {
    using Record = const ResVOPtr&;
    using Back = const Callback&;
    const Value none;
    type.Base<Behaviour>()
        .StaticProperty("instance", [] { return &instance(); })
        .StaticField("isNeedToDestory", &isNeedToDestory)
        .StaticMethod("CreatUtilObj", &CreatUtilObj)
        .StaticMethod("DestoryUtilObj", &DestoryUtilObj)
        .Method("AddDecompressFile",
                Overload<ByteArray, Record, bool, Back, Back, bool, bool>(&Worker::AddDecompressFile),
                {none, false, false})
        .Method("AddDecompressFile", Overload<Record, bool, Back, Back>(&Worker::AddDecompressFile), {none})
        .Method("AddDecompressFile",
                Overload<std::string_view, const std::string&, Record, bool, Back>(&Worker::AddDecompressFile))
        .Method("AddDecompressFile",
                [](Worker& worker, Record resVO, Back complete) { worker.AddDecompressFile(resVO, false, complete); })
        .Method("CopyDecompressFile", &Worker::CopyDecompressFile, {none})
        .Method("AddCustomDecompressFile", &Worker::AddCustomDecompressFile, {none})
        .Method("AddResVOAndWriteFile", &Worker::AddResVOAndWriteFile)
        .Method("AddVersionSave", &Worker::AddVersionSave)
        .Method("StopDecompressionThread", &Worker::StopDecompressionThread)
        .Method("AndroidAsstCopy", &Worker::AndroidAsstCopy);
}

Worker& Worker::instance() {
    CreatUtilObj();
    return *_instance;
}

void Worker::CreatUtilObj() {
    if (_instance) return;
    isNeedToDestory = false;
    engine::GameObject* object = engine::GameObject::Create("ResCompress");
    engine::DontDestroyOnLoad(object);
    _instance = object->AddComponent<Worker>();
}

void Worker::DestoryUtilObj() {
    // The pointer is kept here because Shutdown resets _instance, while the object must still be
    // destroyed afterwards.
    if (Worker* worker = _instance.get()) {
        worker->Shutdown();
        engine::Destroy(worker->GetGameObject());
    }
}

void Worker::Awake() {
    // Set before the thread starts, since the tasks use it.
    installedList = &ResUpdate::instance().resText();
    _thread = std::jthread(std::bind_front(&Worker::ThreadDecompressByte, this));
}

void Worker::StopDecompressionThread() {
    // Assigning an empty jthread asks the old one to stop and joins it. The caller waits for the
    // task in hand to finish; tasks still queued are not run.
    _thread = {};
}

void Worker::Shutdown() {
    // The thread ends first, so that it cannot add a result to _callBackList after that has been
    // cleared.
    StopDecompressionThread();
    StopAllRoutines();
    // WWWFile leaves the item at the front while it is being read, so the front is the one whose
    // bytes the platform may still hold.
    if (!_wwwList.empty()) PlatformManager::instance().ClearOneAssetByte(_wwwList.front().streamingFilePath);
    _wwwList.clear();
    _callBackList.Clear();
    // A newer worker may have taken the place by now, and must keep it.
    if (_instance == this) _instance.reset();
}

// Fills in what the ways of adding a file have in common. A null record leaves isDecompressOk
// false, which makes Queue skip the write and pass the item on as failed.
FileHandleVO Worker::CreateFileVO(const ResVOPtr& resVO, bool isWriteVersionNow, const Callback& completeBack,
                                  const Callback& errorBack) {
    FileHandleVO item{.resVO = resVO,
                      .isWriteVersionNow = isWriteVersionNow,
                      .versionFilePath = InstalledFiles::ListPath(),
                      .isDecompressOk = resVO != nullptr,
                      .fileCompleteBack = completeBack,
                      .fileErrorBack = errorBack};
    if (!resVO) return item;
    if (resVO->isCustomAsset) item.saveFilePath.clear();
    item.srcFileName = resVO->guidName;
    item.isZip = resVO->TravelsCompressed();
    return item;
}

void Worker::AddDecompressFile(ByteArray srcData, const ResVOPtr& resVO, bool isWriteVersionNow,
                               const Callback& completeback, const Callback& errorback, bool isZip, bool isDynamicRes) {
    FileHandleVO item = CreateFileVO(resVO, isWriteVersionNow, completeback, errorback);
    item.srcData = std::move(srcData);
    // The caller's flag can add decoding but not switch off what the record asks for. It has no
    // effect without a record or for a custom asset.
    item.isZip |= isZip && resVO && !resVO->isCustomAsset;
    item.isDynamicRes = isDynamicRes;
    Queue(std::move(item));
}

void Worker::AddDecompressFile(const ResVOPtr& resVO, bool isWriteVersionNow, const Callback& completeBack,
                               const Callback& errorBack) {
    FileHandleVO item = CreateFileVO(resVO, isWriteVersionNow, completeBack, errorBack);
    // A custom asset is looked up in the package by its name, any other file by its pathGuid.
    item.streamingFilePath = Require(resVO).isCustomAsset ? resVO->name : resVO->pathGuid();
    item.isZip = resVO->isZip();  // In the package, a plain file can be compressed too.
    _wwwList.push_back(std::move(item));
    // WWWFile keeps its current item in the list until the read is over, and ends as soon as the
    // list is empty. A size of 1 therefore means that no routine is running; a second one would
    // read the same front item.
    if (_wwwList.size() == 1) StartRoutine(WWWFile());
}

void Worker::AddDecompressFile(std::string_view resourceFilePath, const std::string& fileName, const ResVOPtr& resVO,
                               bool isWriteVersionNow, const Callback& completeback) {
    FileHandleVO item = CreateFileVO(resVO, isWriteVersionNow, completeback, {});
    item.srcData = Require(engine::Resources::Load<engine::TextAsset>(resourceFilePath)).GetBytes();
    item.saveFilePath = PathData::URL_UNCOMPRESS_ASSET;
    item.srcFileName = fileName;
    // The asset's bytes are written as they are, even if the record says that the file travels
    // compressed.
    item.isZip = false;
    Queue(std::move(item));
}

void Worker::CopyDecompressFile(const std::string& persistentFilePath, const ResVOPtr& resVO, bool isWriteVersionNow,
                                bool isDynamicRes, const Callback& completeBack, const Callback& errorBack) {
    FileHandleVO item = CreateFileVO(resVO, isWriteVersionNow, completeBack, errorBack);
    // Only the path is queued. Write reads the file on the thread, and decodes it if the record
    // says that it travels compressed.
    item.persistentFilePath = persistentFilePath;
    item.isDynamicRes = isDynamicRes;
    Queue(std::move(item));
}

void Worker::AddCustomDecompressFile(ByteArray srcData, const std::string& filePath, const std::string& fileName,
                                     const Callback& completeback) {
    // Without a record there is no MD5 check and no entry in the installed list. An empty filePath
    // keeps the default folder.
    FileHandleVO item{.srcData = std::move(srcData), .srcFileName = fileName, .fileCompleteBack = completeback};
    if (!filePath.empty()) item.saveFilePath = filePath;
    Queue(std::move(item));
}

void Worker::AddResVOAndWriteFile(const ResVOPtr& resVO) {
    // The flags and the list path are read here, at the call, and the task works with these
    // copies.
    const bool mustSave = Require(resVO).writeVersionNow;
    Post(_resVOList,
         [this, resVO, mustSave, mustReload = resVO->isUpdateCurVersioConfig, listPath = InstalledFiles::ListPath()] {
             installedList->Add(*resVO);
             if (mustSave) installedList->Save(listPath);
             // The reload itself is left to Update, as it belongs on the main thread.
             if (mustReload) mustReloadCurrentRecords = true;
         });
}

void Worker::AddVersionSave(std::string versionString) {
    // The snapshot is made at the call, not when the task runs. NextQueue also puts this save
    // ahead of file writes that are already waiting.
    Post(_saveVersionList, [this, snapshot = installedList->MakeSnapshot(std::move(versionString)),
                            listPath = InstalledFiles::ListPath()] { installedList->Save(listPath, snapshot); });
}

engine::Routine Worker::WWWFile() {
    while (true) {
        BytesPtr bytes;
        co_await ReadPackagedFile(_wwwList.front().streamingFilePath, _wwwList.front().resVO->name, bytes);
        // Between taking the item out and the test for an empty list the routine does not pause,
        // so AddDecompressFile cannot see a state in which its check of the size would mislead.
        FileHandleVO item = std::move(_wwwList.front());
        _wwwList.pop_front();
        // Without bytes, Queue sends the item straight to its error callback.
        item.isDecompressOk = bytes != nullptr;
        if (bytes) item.srcData = std::move(*bytes);
        Queue(std::move(item));
        if (_wwwList.empty()) co_return;
        co_await engine::Wait::RealSeconds(PauseBetweenReads);
    }
}

void Worker::Queue(FileHandleVO item) {
    idleSeconds = 0;  // Even an item that fails at once is work until its callback has run.
    // The name is tested before any task is made, so a refused item never reaches the thread and
    // still gets its error callback.
    if (item.isDecompressOk && !InstalledFiles::IsSafeName(item.saveFilePath, item.srcFileName)) {
        _logList.Enqueue("The file name is not allowed: " + item.srcFileName);
        item.isDecompressOk = false;
    }
    if (!item.isDecompressOk) return _callBackList.Enqueue(std::move(item));
    // The item moves on with its callbacks, so that these are only ever released on the main thread.
    Post(_decompressionList, [this, item = std::move(item)]() mutable {
        // Write turns exceptions into a failed item, so the next line is reached and the caller
        // hears of the result either way.
        Write(item);
        _callBackList.Enqueue(std::move(item));
    });
}

void Worker::Post(std::deque<Task>& queue, Task task) {
    idleSeconds = 0;
    const std::scoped_lock lock(mutex);
    queue.push_back(std::move(task));
    workQueued.notify_one();
}

void Worker::Update() {
    // The exchange reads and clears the flag in one step, so a request that the thread makes
    // during the reload is kept for the next Update.
    if (mustReloadCurrentRecords.exchange(false)) ResUpdate::instance().UpdateCurVersioConfig();
    while (const std::optional<std::string> text = _logList.TryDequeue()) LogManager::instance().LogWarning(*text);
    // Not until it is empty: a callback may queue an item that fails at once, again and again.
    for (size_t count = _callBackList.Count(); count > 0; --count) {
        const std::optional<FileHandleVO> item = _callBackList.TryDequeue();
        if (!item) return;  // A callback has shut the worker down.
        // Write or Queue has settled isDecompressOk by now, and it alone picks the callback.
        const Callback& back = item->isDecompressOk ? item->fileCompleteBack : item->fileErrorBack;
        if (back) engine::RunGuarded("A callback of the write worker", [&] { back(item->srcFileName, item->resVO); });
    }
    idleSeconds = IsIdle() ? idleSeconds + engine::Time::GetUnscaledDeltaTime() : 0;
    // A callback above may have shut this worker down and a new one may exist. DestoryUtilObj acts
    // on _instance, so without the comparison this worker could destroy its successor.
    if (idleSeconds > IdleLifetime && _instance == this) DestoryUtilObj();
}

bool Worker::IsIdle() {
    const std::scoped_lock lock(mutex);
    // A finished item enters _callBackList before TakeTask clears isWorking under the same mutex,
    // so there is no moment in which its pending callback goes unseen.
    return !isWorking && !NextQueue() && _wwwList.empty() && _callBackList.Count() == 0 && !mustReloadCurrentRecords;
}

// The order sets the priority: list saves first, then file writes, then single records, which wait
// until no file write is queued. Within a queue the oldest task goes first. The caller must hold
// the mutex.
std::deque<Worker::Task>* Worker::NextQueue() {
    for (std::deque<Task>* queue : {&_saveVersionList, &_decompressionList, &_resVOList}) {
        if (!queue->empty()) return queue;
    }
    return nullptr;
}

void Worker::ThreadDecompressByte(const std::stop_token& stop) {
    // An empty task is TakeTask's sign to stop.
    while (const Task task = TakeTask(stop)) {
        try {
            task();
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the whole program, so it is
            // logged and the next task goes on.
            _logList.Enqueue(Complaint(error));
        }
    }
}

Worker::Task Worker::TakeTask(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Coming back for more means that the task before is done.
    isWorking = false;
    workQueued.wait(lock, stop, [this] { return NextQueue() != nullptr; });
    // Tested before the queues, as the wait also ends on a stop request, and a stop must win over
    // tasks that still wait.
    if (stop.stop_requested()) return nullptr;
    isWorking = true;
    std::deque<Task>& queue = *NextQueue();
    Task task = std::move(queue.front());
    queue.pop_front();
    // The lock is released on return, so the task runs without it and Post does not have to wait
    // for a file to be written.
    return task;
}

void Worker::Write(FileHandleVO& item) {
    try {
        // A path means that the bytes are still on disk, as CopyDecompressFile queues them;
        // otherwise the item brought them along.
        const ByteArray data =
            item.persistentFilePath.empty() ? std::move(item.srcData) : File::ReadAllBytes(item.persistentFilePath);
        item.isDecompressOk = item.isZip ? InstallDecoded(item, data) : Install(item, data);
    } catch (const std::exception& error) {
        _logList.Enqueue(Complaint(error));
        item.isDecompressOk = false;
    }
}

bool Worker::IsChecked(const FileHandleVO& item) {
    // Without a record there is no MD5 to compare with.
    return item.resVO && !PredefineUtil::IS_RESOURCES;
}

bool Worker::HasRecordedMd5(const FileHandleVO& item, const std::string& md5) {
    if (md5 == item.resVO->md5) return true;
    // Goes through _logList because this runs on the thread, while Update does the logging on the
    // main thread.
    _logList.Enqueue(
        fmt::format("写入文件md5异常:{},下载文件的md5：{},版本文件的md5：{}", item.srcFileName, md5, item.resVO->md5));
    return false;
}

bool Worker::Install(const FileHandleVO& item, ByteSpan data) {
    // The whole content is at hand here, so a wrong MD5 is found before anything is written. The
    // record follows only after a successful write, so the list does not name a file that failed.
    if (IsChecked(item) && !HasRecordedMd5(item, MD5Util::GetMD5(AsText(data)))) return false;
    return InstalledFiles::Write(TargetOf(item), data) && Record(item);
}

// The plain bytes go to the file as they are decoded, and are never held whole. A record declares their size, so a
// block that would make more is refused before it makes any.
bool Worker::InstallDecoded(const FileHandleVO& item, ByteSpan block) {
    // Without a declared size the decoder gets UINT64_MAX, which is no limit in practice.
    const bool isSized = item.resVO && item.resVO->size > 0;
    return InstalledFiles::Write(TargetOf(item),
                                 [&](const InstalledFiles::Pieces& write) {
                                     MD5Util::Digest digest;
                                     const auto take = [&](ByteSpan piece) {
                                         // The digest covers the decoded bytes, so the record's
                                         // MD5 is that of the plain file, as in Install.
                                         if (IsChecked(item)) digest.Add(piece);
                                         write(piece);
                                     };
                                     LZCompresser::DecompressTo(block, take, isSized ? item.resVO->size : UINT64_MAX);
                                     // The MD5 is known only after the last piece has been handed
                                     // on, so the verdict goes back to InstalledFiles::Write as
                                     // the result of this function.
                                     return !IsChecked(item) || HasRecordedMd5(item, digest.Finish());
                                 }) &&
           Record(item);
}

std::string Worker::TargetOf(const FileHandleVO& item) {
    // The folder "a/b" and the name "c" give "a/b/c". For a custom asset CreateFileVO leaves the
    // folder empty, which gives "/c".
    return item.saveFilePath + "/" + item.srcFileName;
}

bool Worker::Record(const FileHandleVO& item) {
    // Nothing to record counts as success: dynamic files stay out of the installed list.
    if (!item.resVO || item.isDynamicRes) return true;
    installedList->Add(*item.resVO);
    // Without isWriteVersionNow the entry waits in memory for a later save. A save that fails
    // makes the whole item fail, although its file has been written.
    return !item.isWriteVersionNow || installedList->Save(item.versionFilePath);
}

}  // namespace zorva
