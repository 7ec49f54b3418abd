/*
 * Turns one compressed piece into bundle files on a thread that the constructor starts. The thread
 * decodes the piece into a plain file, retrying as needed, compares the length with the index, and
 * then cuts the plain file into bundles in a single pass. The owner follows it through two
 * atomics, the progress and the outcome, while error texts and the disk-full flag go to the
 * reports that all jobs of an unpack can share. A failed decoding can be repeated, but a failed
 * cut is final, because the cut begins by deleting the compressed input.
 */
#include "resources/unpack/PieceJob.h"

#include "base/Sleep.h"
#include "core/PathData.h"
#include "core/codecs/Lzma.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "resources/files/InstalledFiles.h"

namespace zorva {
namespace {

constexpr std::chrono::milliseconds RetryPause(200);
// CreateTarget gives up when the count exceeds this, so at the 11th failure. The count belongs to
// the job, not to a bundle: all bundles of a piece draw on the same allowance, about 2.2 seconds
// of pauses.
constexpr int MaxCreateFailures = 10;
constexpr size_t CutBufferSize = 1 << 20;
constexpr float DecodeShare = 0.7f;

float Fraction(size_t part, size_t whole) {
    // The lower bound of 1 keeps an empty whole from dividing by zero; 0 of 0 gives 0.
    return static_cast<float>(part) / static_cast<float>(std::max<size_t>(whole, 1));
}

/// Gives the number of bytes copied, which is short when the source ends early.
int64_t CopyBytes(FileStream& source, FileStream& target, int64_t count, std::span<uint8_t> buffer) {
    int64_t copied = 0;
    while (copied < count) {
        // The limit keeps the last read from running into the next bundle's bytes. With a 1 MiB
        // buffer and 2.5 MiB to copy, the third read asks for half a MiB only.
        const ByteSpan chunk = source.Read(buffer.first(std::min<size_t>(buffer.size(), count - copied)));
        if (chunk.empty()) break;
        target.Write(chunk);
        copied += std::ssize(chunk);
    }
    return copied;
}

}  // namespace

bool UnpackReports::NoteDiskFull(std::string_view failure) {
    const bool isFull = Contains(failure, "Disk full");
    // The flag is only ever raised here: a later failure of another kind leaves it set.
    if (isFull) _diskFull = true;
    return isFull;
}

PieceJob::PieceJob(const DecompressPackageBigInfo& piece, const ResVOMap& records, int tryMaxCount,
                   UnpackReports& reports)
    : piece(piece),
      plainName(DecompressPackageFileManager::UncompressedPieceName(piece.index)),
      inFile(PersistentFileUtil::GetPersistentFilePath(piece.fileName)),
      outPath(PersistentFileUtil::GetPersistentFilePath(plainName)),
      outNewFilePath(PersistentFileUtil::GetPersistentFilePath(PathData::URL_UNCOMPRESS_ASSET)),
      records(records),
      tryMaxCount(tryMaxCount),
      reports(reports) {
    const DecompressPackageFileManager& index = DecompressPackageFileManager::instance();
    // Everything needed from the index is fetched before the thread starts, so the thread never
    // reads the index itself. If the plain piece is missing there, plainLength stays -1, which no
    // decoded length equals, and the job ends as DecodeFailed.
    if (const DecompressPackageBigInfo* plain = index.GetPackageRecompressInfos(piece.index)) {
        plainLength = plain->length;
        files = index.GetFileInfoByParentFile(plain->fileName);
    }
    LogManager::instance().Log("开始解压文件：" + inFile);
    // Started last, when the fields it uses are filled. The outcome is stored after all the work,
    // so whoever sees Done also sees the complete list of written bundles.
    thread = std::jthread([this](const std::stop_token& stop) { outcome = DecompressLZMAFile(stop); });
}

PieceJob::Outcome PieceJob::DecompressLZMAFile(const std::stop_token& stop) {
    std::string lastError;
    for (int attempt = 0;; ++attempt) {
        std::optional<int64_t> length;
        try {
            length = Decode(stop);
        } catch (const std::exception& error) {
            // A full disk is not kept as lastError; the flag ends the loop below instead.
            if (!reports.NoteDiskFull(error.what())) {
                lastError = fmt::format("DecompressLZMAFile error : tryCount: {},{},{},inFile:{}", attempt,
                                        error.what(), ErrorTrace(error), inFile);
                if (attempt == 3 || attempt == 6 || attempt == 9) Report(lastError);
            }
        }

        // Attempts count from 0 and the last is the first one above the limit: with tryMaxCount 3,
        // attempts 0 to 4 run, five decodings in all.
        const bool isLastAttempt = attempt > tryMaxCount;
        // An empty length, left by an exception, equals no number, so a throw and a wrong length
        // both count as a failed decoding.
        const bool isDecoded = length == plainLength;
        if (isDecoded && DecompressOneFile(stop)) return Outcome::Done;
        if (isLastAttempt) {
            if (!lastError.empty()) Report(lastError);
            Report(isDecoded
                       ? fmt::format("{}解压散文件出现错误  进行尝试 第: {}次重试", plainName, attempt)
                       : fmt::format(
                             "{}解压之后结果错误 长度 比对不一致 进行尝试 第: {}次重试 目标的长度是：{},库的长度：{}",
                             plainName, attempt, length.value_or(0), plainLength));
        }
        // No further attempt here: the input that a new decoding would need may already be
        // deleted.
        if (isDecoded) return Outcome::CutFailed;
        // The flag may come from another job, in which case this one also stops retrying.
        if (isLastAttempt || reports._diskFull || !SleepUnlessStopped(stop, RetryPause)) return Outcome::DecodeFailed;
    }
}

int64_t PieceJob::Decode(const std::stop_token& stop) {
    FileStream input(inFile, FileStream::Mode::Read);
    FileStream output(outPath, FileStream::Mode::Replace);
    const size_t inputLength = input.Length();
    ByteArray buffer(FileStream::ChunkSize);
    size_t consumed = 0;
    const auto read = [&] {
        const ByteSpan chunk = input.Read(buffer);
        // Measured in compressed bytes: 40 of 100 read gives 0.28. A retry starts from 0 again.
        currentProgress = DecodeShare * Fraction(consumed += chunk.size(), inputLength);
        return chunk;
    };
    Lzma::Decompress(read, inputLength, [&](ByteSpan plain) {
        // Throwing is how the callback leaves the decoder in the middle of a piece.
        if (stop.stop_requested()) throw StateError("The unpack was stopped");
        output.Write(plain);
    });
    return output.Length();
}

bool PieceJob::DecompressOneFile(const std::stop_token& stop) {
    try {
        File::Delete(inFile);
        FileStream source(outPath, FileStream::Mode::Read);
        ByteArray buffer(CutBufferSize);
        int64_t position = 0;
        for (const DecompressPackageFileInfo& file : files) {
            // Bundles must follow each other without gap or overlap: after one at 0 with 100
            // bytes, the next has to start at 100.
            if (position != file.startIndex) {
                Report(fmt::format("fileName:{},读取对应的头信息文件错误,所属的文件：{}", file.fileName, outPath));
                return false;
            }
            const ResVOPtr& record = records.At(file.fileName);
            const std::unique_ptr<FileStream> target = CreateTarget(*record, stop);
            if (!target) return false;
            // Set before the copy: with four bundles the first shows 0.775 and the last 1 while
            // still being written. Only the outcome tells that the job is done.
            currentProgress = DecodeShare + (1 - DecodeShare) * Fraction(written.size() + 1, files.size());

            const int64_t length = CopyBytes(source, *target, file.length, buffer);
            if (length != file.length) {
                Report(fmt::format("length not Fit: fileName:{},ori length:{},now length:{},所属的文件：{}",
                                   file.fileName, file.length, length, outPath));
                return false;
            }
            target->Sync();  // The version files, which vouch for it, are written later.
            position += length;
            written.push_back(record);
        }
        File::Delete(outPath);
        return true;
    } catch (const std::exception& error) {
        reports.NoteDiskFull(error.what());
        Report(fmt::format("DecompressOneFile:{},{}", error.what(), ErrorTrace(error)));
        return false;
    }
}

std::unique_ptr<FileStream> PieceJob::CreateTarget(const ResVO& record, const std::stop_token& stop) {
    // Null is returned for a refused name, a stop or too many failures; the stop alone goes
    // unreported.
    if (!InstalledFiles::IsSafeName(PathData::URL_UNCOMPRESS_ASSET, record.guidName)) {
        Report("DecompressOneFile: the file name is not allowed: " + record.guidName);
        return nullptr;
    }
    const std::string path = outNewFilePath + "/" + record.guidName;
    while (createFailures <= MaxCreateFailures) {
        if (stop.stop_requested()) return nullptr;
        try {
            Directory::CreateParentOf(path);
            return std::make_unique<FileStream>(path, FileStream::Mode::Replace);
        } catch (const IoError& error) {
            reports.NoteDiskFull(error.what());
            // The texts pile up over all bundles of the piece and are reported together, once, on
            // giving up.
            createErrors += fmt::format("DecompressOneFile: 创建{},{}    ---end", error.what(), ErrorTrace(error));
            ++createFailures;
            // The result can be ignored, as the loop tests for a stop before it tries again.
            SleepUnlessStopped(stop, RetryPause);
        }
    }
    Report(fmt::format("DecompressOneFile: 创建失败的次数过多 {},errorMessage:{}", createFailures, createErrors));
    return nullptr;
}

}  // namespace zorva
