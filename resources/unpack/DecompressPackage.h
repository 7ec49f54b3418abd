#pragma once

#include <deque>

#include "base/Callback.h"
#include "base/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "resources/unpack/PieceJob.h"
#include "resources/unpack/UnpackedSet.h"

namespace zorva {

/// The first-start unpack: copies the compressed pieces out of the app's package, has them decoded and cut into
/// bundles, and then writes the version files. It reports its progress by events, and a failure by an alert whose
/// button quits. The start-up chain puts it on an object of its own; it removes itself after an unpack.
class DecompressPackage final : public engine::Behaviour {
public:
    static constexpr char PACKAGE_VERSION[] = "PackageVersion.txt";

    enum State {
        STATE_NONE = -1,
        STATE_COPY_STREAMING_ERROR = -11,
        STATE_LZMA_ERROR = -21,
        STATE_DECOMPRESS_ERROR = -31,
        STATE_COPY_STREAMING_BEGIN = 0,
        STATE_COPY_STREAMING_END = 1,
        STATE_LZMA_BEGIN = 2,
        STATE_LZMA_END = 3,
    };

    static void Describe(TypeBuilder<DecompressPackage>& type);

    static inline Handle<DecompressPackage> instance;

    /// Deletes the uncompressed pieces that an earlier unpack has left.
    static void DelAllCopyFile();
    /// How many pieces are decoded at once: each needs room on the disk.
    static int CountThreads(int64_t freeBytes, int processorCount);
    /// The code of the device's language, such as "de"; "en" for one that the game lacks.
    static std::string_view GetCurrentLanguage();
    /// The bytes of a packaged text resource; null, and logged, when there is none.
    static BytesPtr LoadLanguageFunction(const std::string& path);

    /// Calls back when the bundles are there: inside the call, if they already are.
    void DoDecompress(const Callback& callBack);

    State state() const { return _state; }
    bool diskFull() const { return reports._diskFull; }
    /// Queues a text for the statistics. Any thread may.
    void UpLoadErrorMessage(std::string message) { reports._errorQueue.Enqueue(std::move(message)); }
    /// In upper case; "", and reported, when the file can't be read.
    std::string GetFileMd5(const std::string& path);

private:
    using Piece = DecompressPackageBigInfo;

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override { _lzmaNowList.clear(); }

    bool IsUnpackNeeded();
    void Begin();
    void ReportErrors();

    void LoadPackage(int count);
    void UpdateCopying();
    void OnCopyResult(const std::string& json);
    void OnCopied(const std::string& fileName);

    void BeginDecoding();
    void LzmaPackage();
    void UpdateDecoding();
    void SendDecodeProgress() const;
    void SendDecodeTip() const;

    void Finish();
    bool WritePackageVersionTxt() const;
    void Complete() const;
    void CallAlertWindow(std::string content, std::string_view clickParam) const;
    static void ClickAlertBtn(const Value& param);

    Callback _callBack;
    State _state = STATE_NONE;
    int _packageCount = 0;
    /// The retries of all the copies together, and their limit, which each decoding has for itself.
    int _tryCount = 0;
    int _tryMaxCount = 0;
    int _hasCopyCount = 0;
    int _hasLzmaCount = 0;
    int _maxThread = 4;
    DateTime _startTime;
    std::deque<Piece> _copyList;
    /// The pieces whose copy has been started, and whether it is done.
    OrderedMap<std::string, bool> _copyNowList;
    std::deque<Piece> _lzmaList;
    ResVOMap _versionDic;
    UnpackedSet unpacked;
    UnpackReports reports;
    std::vector<std::unique_ptr<PieceJob>> _lzmaNowList;  ///< Last, so that they end before what they use.
};

}  // namespace zorva
