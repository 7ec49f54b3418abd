#pragma once

#include <atomic>
#include <thread>

#include "core/collections/SyncQueue.h"
#include "resources/unpack/DecompressPackageFileManager.h"
#include "resources/version/ResVO.h"

namespace zorva {

class FileStream;

/// What the unpack's threads tell the main thread besides their results.
struct UnpackReports {
    /// Notes whether a failure's text says that the disk is full, and tells.
    bool NoteDiskFull(std::string_view failure);

    SyncQueue<std::string> _errorQueue;
    std::atomic<bool> _diskFull = false;
};

/// Decodes one copied piece and cuts it into its bundles, on a thread of its own; all of it streams. Owned by the
/// unpack. Destroying it stops and joins the thread.
class PieceJob {
public:
    enum class Outcome { Running, Done, DecodeFailed, CutFailed };

    /// `records` gives the bundles' file names. It and `reports` must outlast the job.
    PieceJob(const DecompressPackageBigInfo& piece, const ResVOMap& records, int tryMaxCount, UnpackReports& reports);

    const DecompressPackageBigInfo& info() const { return piece; }
    /// 0..1, of which the decoding is 0.7.
    float progress() const { return currentProgress; }
    Outcome GetOutcome() const { return outcome; }
    /// The bundles that were written. Read it only once the job is done.
    const std::vector<ResVOPtr>& resVOList() const { return written; }

private:
    Outcome DecompressLZMAFile(const std::stop_token& stop);
    int64_t Decode(const std::stop_token& stop);
    bool DecompressOneFile(const std::stop_token& stop);
    std::unique_ptr<FileStream> CreateTarget(const ResVO& record, const std::stop_token& stop);
    void Report(std::string text) { reports._errorQueue.Enqueue(std::move(text)); }

    const DecompressPackageBigInfo piece;
    const std::string plainName;
    /// -1 when the index lacks the uncompressed piece.
    int64_t plainLength = -1;
    std::vector<DecompressPackageFileInfo> files;
    const std::string inFile;
    const std::string outPath;
    const std::string outNewFilePath;
    const ResVOMap& records;
    const int tryMaxCount;
    UnpackReports& reports;

    int createFailures = 0;
    std::string createErrors;
    std::vector<ResVOPtr> written;
    std::atomic<float> currentProgress = 0;
    std::atomic<Outcome> outcome = Outcome::Running;
    std::jthread thread;  ///< Last, so that it ends before what it uses.
};

}  // namespace zorva
