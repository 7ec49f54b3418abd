#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "base/Callback.h"
#include "core/PathData.h"
#include "core/collections/SyncQueue.h"
#include "engine/scene/Behaviour.h"
#include "resources/version/ResText.h"

namespace zorva {

/// One file for the write worker.
struct FileHandleVO {
    /// The bytes come from one of these three: given, read from a full path, or read from the packaged files.
    ByteArray srcData;
    std::string persistentFilePath;
    std::string streamingFilePath;
    /// The target: a folder below the persistent storage, and a name in it.
    std::string saveFilePath = PathData::URL_UNCOMPRESS_ASSET;
    std::string srcFileName;
    ResVOPtr resVO;
    /// The bytes are an LZ4 block.
    bool isZip = false;
    /// Written, but not entered in the installed list.
    bool isDynamicRes = false;
    /// Whether the list is saved with it, and where.
    bool isWriteVersionNow = false;
    std::string versionFilePath;
    bool isDecompressOk = true;
    Callback fileCompleteBack;
    Callback fileErrorBack;
};

/// The one writer of resource files after the first-start unpack: on a thread of its own it decodes each, checks its
/// MD5, writes it safely and enters it in the installed list. It is called on the main thread, and there it calls back
/// with `(fileName, resVO)`. It lives on the object "ResCompress" from its first use until it has been idle for 300 s.
class DecompressionAndWriteFileUtil final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<DecompressionAndWriteFileUtil>& type);

    static DecompressionAndWriteFileUtil& instance();
    static void CreatUtilObj();
    /// The file being written is finished and recorded, the queued ones are dropped, and nobody is called back.
    static void DestoryUtilObj();

    /// For the scripts.
    static inline bool isNeedToDestory = false;

    /// Writes downloaded bytes. A plain file is never decoded.
    void AddDecompressFile(ByteArray srcData, const ResVOPtr& resVO, bool isWriteVersionNow,
                           const Callback& completeback, const Callback& errorback, bool isZip, bool isDynamicRes);
    /// Installs the record's packaged file.
    void AddDecompressFile(const ResVOPtr& resVO, bool isWriteVersionNow, const Callback& completeBack,
                           const Callback& errorBack = {});
    /// Installs a packaged text resource as a bundle.
    void AddDecompressFile(std::string_view resourceFilePath, const std::string& fileName, const ResVOPtr& resVO,
                           bool isWriteVersionNow, const Callback& completeback);
    /// Installs a download that lies at a full path.
    void CopyDecompressFile(const std::string& persistentFilePath, const ResVOPtr& resVO, bool isWriteVersionNow,
                            bool isDynamicRes, const Callback& completeBack, const Callback& errorBack = {});
    /// Writes bytes that have no record, by default among the bundles.
    void AddCustomDecompressFile(ByteArray srcData, const std::string& filePath, const std::string& fileName,
                                 const Callback& completeback);
    /// Enters a record in the installed list, after the files that are queued.
    void AddResVOAndWriteFile(const ResVOPtr& resVO);
    /// Saves a text as the installed list, before the files that are queued.
    void AddVersionSave(std::string versionString);

    void StopDecompressionThread();
    bool AndroidAsstCopy() const { return true; }

private:
    using Task = std::function<void()>;

    void Awake() override;
    void Update() override;
    void OnDestroy() override { Shutdown(); }
    void OnApplicationQuit() override { Shutdown(); }
    void Shutdown();

    static FileHandleVO CreateFileVO(const ResVOPtr& resVO, bool isWriteVersionNow, const Callback& completeBack,
                                     const Callback& errorBack);
    engine::Routine WWWFile();
    void Queue(FileHandleVO item);
    void Post(std::deque<Task>& queue, Task task);
    bool IsIdle();
    /// The most urgent one that has work, or null. Needs the lock.
    std::deque<Task>* NextQueue();

    // On the thread.
    void ThreadDecompressByte(const std::stop_token& stop);
    Task TakeTask(const std::stop_token& stop);
    void Write(FileHandleVO& item);
    bool Install(const FileHandleVO& item, ByteSpan data);
    bool InstallDecoded(const FileHandleVO& item, ByteSpan block);
    /// Enters the written file in the installed list, unless it is not to be.
    bool Record(const FileHandleVO& item);
    static std::string TargetOf(const FileHandleVO& item);
    /// Whether its MD5 is to be checked.
    static bool IsChecked(const FileHandleVO& item);
    /// Logs a mismatch.
    bool HasRecordedMd5(const FileHandleVO& item, const std::string& md5);

    static inline Handle<DecompressionAndWriteFileUtil> _instance;

    ResText* installedList = nullptr;
    float idleSeconds = 0;
    /// Those that wait for their packaged file, the first of which is being read.
    std::deque<FileHandleVO> _wwwList;
    SyncQueue<FileHandleVO> _callBackList;
    SyncQueue<std::string> _logList;
    std::atomic<bool> mustReloadCurrentRecords = false;

    std::mutex mutex;  ///< Of the work, which is in the order of its urgency.
    std::condition_variable_any workQueued;
    std::deque<Task> _saveVersionList;
    std::deque<Task> _decompressionList;
    std::deque<Task> _resVOList;
    bool isWorking = false;
    std::jthread _thread;
};

}  // namespace zorva
