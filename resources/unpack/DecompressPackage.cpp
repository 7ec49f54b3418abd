/*
 * Unpacks the package's compressed pieces into the storage as a state machine that Update moves on
 * frame by frame. DoDecompress decides whether work is needed, and Begin fills the lists and
 * schedules the first copies. Copy results arrive through the queue of StreamingAssetsCopyUtil,
 * and decoding begins only when every piece has been copied. PieceJob objects then decode, and
 * their records are gathered in the unpacked set. Finish writes the version files and runs the
 * caller's continuation; a failure leads to an error state with a window whose button quits the
 * game.
 */
#include "resources/unpack/DecompressPackage.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/codecs/MD5Util.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/json/JSONNode.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Console.h"
#include "engine/device/SystemInfo.h"
#include "platform/bridges/AndroidFrameWorkManager.h"
#include "platform/telemetry/BigDataManager.h"
#include "resources/ResourceHost.h"
#include "resources/files/InstalledFiles.h"
#include "resources/files/StreamingAssetsCopyUtil.h"
#include "resources/update/ResUpdate.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

using engine::SystemInfo;

constexpr int64_t MiB = 1 << 20;
constexpr int64_t LeastFreeBytes = 250 * MiB;
constexpr int CopyStage = 6;
constexpr int DecodeStage = 7;
constexpr int CopiesAtOnce = 2;
constexpr int RetriesPerPiece = 3;
constexpr int MostPieces = 100;
constexpr int ErrorsPerReport = 10;
constexpr float StartDelay = 0.3f;
// Added to the decoding progress, so that the bar starts slightly above zero.
constexpr float FirstDecodeProgress = 0.01f;

std::string Text(std::string_view key) {
    return ResourceHost::Current().GetResourcesLanguage(key);
}

void SendProgress(int stage, float value, bool flag) {
    EventManager::instance().SendEvent(GameEventType::UPDATE_GAME_START_PROGRESS, {},
                                       MakeList({stage, value, 1.0f, flag}));
}

void SendTip(const std::string& tip) {
    EventManager::instance().SendEvent(GameEventType::UPDATE_GAME_START_PROGRESS_TIPS, {}, MakeList({tip}));
}

void SendStatistics(const char* type, Table record) {
    record.Set("type", type);
    BigDataManager::instance().Send(record);
}

void SendDeviceRecord(int64_t freeBytes) {
    Table record{{"model", SystemInfo::GetDeviceModel()},
                 {"deviceName", SystemInfo::GetDeviceName()},
                 {"cpu", SystemInfo::GetProcessorType()},
                 {"cpuCount", SystemInfo::GetProcessorCount()},
                 {"cpuFrequency", SystemInfo::GetProcessorFrequency()},
                 {"system", SystemInfo::GetOperatingSystem()},
                 {"gpu", SystemInfo::GetGraphicsDevice()},
                 {"memory", static_cast<float>((SystemInfo::GetSystemMemorySize() + 511) / 512 * 512)},
                 {"AvailableSize", freeBytes}};
    // The key is present only when space is short; its presence is the signal, not its value.
    if (freeBytes < LeastFreeBytes) record.Set("lowSDCardUse", 0);
    SendStatistics(BigDataType::DEVICE_INFO, std::move(record));
}

void StartCopy(const std::string& fileName) {
    StreamingAssetsCopyUtil::CopyFile(fileName, PersistentFileUtil::GetPersistentFilePath(fileName));
}

}  // namespace

void DecompressPackage::Describe(TypeBuilder<DecompressPackage>& type) {
    type.Base<Behaviour>();
}

// The callback is stored before any exit, so a call during a running unpack only replaces it. When
// nothing needs unpacking the state stays STATE_NONE, and a later call checks again.
void DecompressPackage::DoDecompress(const Callback& callBack) {
    _callBack = callBack;
    if (PredefineUtil::IS_RESOURCES) return Complete();
    if (_state != STATE_NONE) return;
    if (!DecompressPackageFileManager::instance().InitFileInfo()) {
        // Only the state is set here; the next Update shows the window.
        _state = STATE_DECOMPRESS_ERROR;
        return;
    }
    IsUnpackNeeded() ? Begin() : Complete();
}

bool DecompressPackage::IsUnpackNeeded() {
    const std::vector<std::string> packed = DecompressPackageFileManager::instance().data.Keys();
    if (!packed.empty()) unpacked.InitPackageVersion();
    // One packed name that is missing from the unpacked set is enough. With no packed names all_of
    // is true, and nothing is unpacked.
    return !std::ranges::all_of(packed, [this](const std::string& name) { return unpacked.Contains(name); });
}

void DecompressPackage::Begin() {
    std::ranges::copy(DecompressPackageFileManager::instance().GetPackageStreamingList(),
                      std::back_inserter(_copyList));
    // The same pieces are used up twice, once by copying and once by decoding, hence two lists.
    _lzmaList = _copyList;
    _packageCount = static_cast<int>(_copyList.size());
    // One budget for the copies of all pieces together: 5 pieces give 15. Each decoding job is
    // given the same number.
    _tryMaxCount = RetriesPerPiece * _packageCount;
    _versionDic = GameVersion::GetResourceByVersionTxt();
    _state = STATE_COPY_STREAMING_BEGIN;
    DelAllCopyFile();
    // Results left from earlier copies would otherwise be taken for those of this run.
    StreamingAssetsCopyUtil::queue().Clear();

    const int64_t freeBytes = AndroidFrameWorkManager::instance().getSDAvailableSize();
    LogManager::instance().Log(fmt::format("可用的内存空间：{}", freeBytes));
    SendDeviceRecord(freeBytes);
    if (freeBytes < LeastFreeBytes) {
        CallAlertWindow(ReplaceAll(Text("loading4"), "[&0&]", "250MB"), "SDCardNotEnough");
        // Leaves before LoadPackage is scheduled, so no piece is copied, and before the version
        // time is deleted.
        return SendStatistics(BigDataType::DECOMPRESS_INFO, {{"unenough", freeBytes}});
    }

    // Bundles are about to be overwritten in place, so the set must not pass for complete until the end.
    PersistentFileUtil::DeleteFile(InstalledFiles::VersionTimePath());
    _maxThread = CountThreads(freeBytes, SystemInfo::GetProcessorCount());
    SendStatistics(BigDataType::DECOMPRESS_START, {{"DecompressStart", int64_t{0}}});
    _startTime = DateTime::UtcNow();
    Invoke(
        "LoadPackage", [this] { LoadPackage(CopiesAtOnce); }, StartDelay);
}

// Less free space means fewer pieces decoded at once. 700 MiB gives 2 on any processor; from 900
// MiB on the processor count decides, so 8 cores give 4 and a single core still gives 2.
int DecompressPackage::CountThreads(int64_t freeBytes, int processorCount) {
    if (freeBytes < 600 * MiB) return 1;
    return freeBytes < 900 * MiB ? 2 : std::clamp(processorCount, 2, 4);
}

// Goes through the piece names of index 0 to 99. The first IoError ends the loop, leaving the
// later ones in place, and is only logged: the unpack goes on.
void DecompressPackage::DelAllCopyFile() {
    try {
        for (int index = 0; index < MostPieces; ++index) {
            const std::string name = DecompressPackageFileManager::UncompressedPieceName(index);
            File::Delete(PersistentFileUtil::GetPersistentFilePath(name));
        }
    } catch (const IoError& error) {
        LogManager::instance().Log(
            fmt::format("DecompressPackage.DelAllCopyFile{},{}", error.what(), ErrorTrace(error)));
    }
}

void DecompressPackage::Update() {
    ReportErrors();
    switch (_state) {
        case STATE_NONE: break;
        case STATE_COPY_STREAMING_BEGIN: UpdateCopying(); break;
        case STATE_COPY_STREAMING_END: BeginDecoding(); break;
        case STATE_LZMA_BEGIN: UpdateDecoding(); break;
        case STATE_LZMA_END: Finish(); break;
        case STATE_COPY_STREAMING_ERROR: CallAlertWindow(Text("loading6"), "streaming"); break;
        case STATE_LZMA_ERROR: CallAlertWindow(Text("loading7"), "lzma"); break;
        case STATE_DECOMPRESS_ERROR: CallAlertWindow(Text("loading8"), "decompress"); break;
    }
    // Looks at the state again because the switch may have changed it: the frame that starts
    // decoding already reports progress, and the one that ends it no longer does.
    if (_state == STATE_LZMA_BEGIN) SendDecodeProgress();
}

void DecompressPackage::ReportErrors() {
    std::string errors;
    // Joins at most ten errors into one report per frame; the others wait for the next frames.
    for (int count = 0; count < ErrorsPerReport; ++count) {
        const std::optional<std::string> error = reports._errorQueue.TryDequeue();
        if (!error) break;
        errors += *error + "\n";
    }
    if (errors.empty()) return;
    engine::Console::Log(errors);
    const std::string text = fmt::format("version:{},ERROR:{}", GameVersion::instance().curVersionTime, errors);
    SendStatistics(BigDataType::DECOMPRESS_INFO, {{"error", text}});
}

// Starts up to `count` further copies, fewer when the list runs out. An entry in _copyNowList is
// false while its copy is under way and true once it is verified; it is not removed, as the
// progress sum and the check for repeated results need it.
void DecompressPackage::LoadPackage(int count) {
    for (; count > 0 && !_copyList.empty(); --count) {
        const std::string fileName = _copyList.front().fileName;
        _copyList.pop_front();
        _copyNowList[fileName] = false;
        StartCopy(fileName);
    }
}

void DecompressPackage::UpdateCopying() {
    // Takes one result per frame, and that frame sends no progress.
    if (const std::optional<std::string> result = StreamingAssetsCopyUtil::queue().TryDequeue())
        return OnCopyResult(*result);
    float progress = 0;
    for (const auto& [fileName, isDone] : _copyNowList)
        progress += StreamingAssetsCopyUtil::GetCopyFileProgress(fileName);
    // Finished pieces still count in the sum, and the divisor is all pieces, started or not. With
    // 4 pieces at 1, 0.5, 0.1 and not begun, the value is 1.6 / 4 = 0.4.
    SendProgress(CopyStage, progress / static_cast<float>(_packageCount), false);
    SendTip(Text("loading1") + std::to_string(_hasCopyCount));
}

void DecompressPackage::OnCopyResult(const std::string& json) {
    const JSONNode result = JSON::Parse(json);
    const auto fileName = result["fileName"].To<std::string>();
    const auto message = result["errorMessage"].To<std::string>();
    const auto stack = result["errorStack"].To<std::string>();
    const bool* isDone = _copyNowList.Find(fileName);
    if (!isDone || *isDone) return;  // Of a copy from before a restart.

    const bool isDiskFull = reports.NoteDiskFull(message + stack);
    const auto target = result["targetFileName"].To<std::string>();
    // A missing target counts as 0 bytes, and a piece that is not in the package info expects -1,
    // which no length can equal.
    const int64_t length = File::Exists(target) ? File::Length(target) : 0;
    const DecompressPackageBigInfo* piece = DecompressPackageFileManager::instance().GetPackageInfo(fileName);
    const int64_t expected = piece ? piece->length : -1;
    if (length == expected && message.empty() && stack.empty()) return OnCopied(fileName);

    ++_tryCount;
    // Removes what the failed copy left, so that the retry starts from nothing.
    PersistentFileUtil::DeleteFile(fileName);
    // A full disk is not uploaded as an error, but it uses up a try like any other failure.
    if (!isDiskFull) {
        UpLoadErrorMessage(fmt::format(
            "StreamingCopy 长度 比对不一致 进行尝试 第: {}次重试 目标的length是：{},库的length：{}错误信息{},堆栈 {}",
            _tryCount, length, expected, message, stack));
    }
    // With a budget of 15, the first 14 failures each start a new copy, whichever piece they
    // belong to; the 15th ends the unpack.
    if (_tryCount < _tryMaxCount) return StartCopy(fileName);
    _state = STATE_COPY_STREAMING_ERROR;
}

void DecompressPackage::OnCopied(const std::string& fileName) {
    LogManager::instance().Log("SteamingAsset拷贝成功：" + fileName);
    _copyNowList[fileName] = true;
    // Each finished copy starts one more, which keeps the number under way at CopiesAtOnce until
    // the list is empty.
    if (++_hasCopyCount < _packageCount) return LoadPackage(1);
    _state = STATE_COPY_STREAMING_END;
    SendProgress(CopyStage, 1, false);
    SendProgress(DecodeStage, 0, true);
    SendDecodeTip();
}

void DecompressPackage::SendDecodeTip() const {
    // A single decoding thread adds a second text to the tip.
    SendTip(_maxThread == 1 ? Text("loading2") + "," + Text("loading12") : Text("loading2"));
}

void DecompressPackage::BeginDecoding() {
    _state = STATE_LZMA_BEGIN;
    // With fewer pieces than threads the surplus calls find an empty list and do nothing.
    for (int count = 0; count < _maxThread; ++count) LzmaPackage();
    SendDecodeTip();
}

// Moves the next piece from the waiting list to a job of its own. Constructing the job is all that
// is needed to set it going; UpdateDecoding then polls its outcome.
void DecompressPackage::LzmaPackage() {
    if (_lzmaList.empty()) return;
    _lzmaNowList.push_back(std::make_unique<PieceJob>(_lzmaList.front(), _versionDic, _tryMaxCount, reports));
    _lzmaList.pop_front();
}

void DecompressPackage::UpdateDecoding() {
    using enum PieceJob::Outcome;
    // Handles at most one ended job per frame; others that have ended stay in the list until their
    // turn.
    const auto ended = std::ranges::find_if(_lzmaNowList, [](const auto& job) { return job->GetOutcome() != Running; });
    if (ended == _lzmaNowList.end()) return;
    const PieceJob& job = **ended;
    if (job.GetOutcome() != Done) {
        // A failed cut shows another message than the other failures. The failed job stays in the
        // list, and no new one is started.
        _state = job.GetOutcome() == CutFailed ? STATE_DECOMPRESS_ERROR : STATE_LZMA_ERROR;
        return;
    }
    // Collected in memory only; WritePackageVersionTxt saves the set once all pieces are done.
    for (const ResVOPtr& record : job.resVOList()) unpacked.AddResVO(*record);
    LogManager::instance().Log("lzma解压成功：" + job.info().fileName);
    // Destroys the job that `job` refers to, so its records and name must be read before this.
    _lzmaNowList.erase(ended);
    if (++_hasLzmaCount == _packageCount) _state = STATE_LZMA_END;
    LzmaPackage();
}

// A finished piece counts 1 and a running one its own fraction. With 4 pieces, one done and two at
// 0.5, the value is 0.01 + 2 / 4 = 0.51.
void DecompressPackage::SendDecodeProgress() const {
    auto pieces = static_cast<float>(_hasLzmaCount);
    for (const auto& job : _lzmaNowList) pieces += job->progress();
    SendProgress(DecodeStage, FirstDecodeProgress + pieces / static_cast<float>(_packageCount), false);
}

void DecompressPackage::Finish() {
    SendProgress(DecodeStage, FirstDecodeProgress, true);
    SendTip(" ");
    if (!WritePackageVersionTxt()) {
        _state = STATE_DECOMPRESS_ERROR;
        return;
    }
    engine::Destroy(this);  // First, so that a continuation that throws is not run again next frame.
    Complete();
    // Taken after the continuation has returned, so the seconds include its run. If it throws, no
    // end record is sent.
    const int64_t seconds = (DateTime::UtcNow() - _startTime).Ticks() / TimeSpan::TicksPerSecond;
    SendStatistics(BigDataType::DECOMPRESS_END, {{"DecompressFinish", seconds}});
}

bool DecompressPackage::WritePackageVersionTxt() const {
    GameVersion& version = GameVersion::instance();
    const std::string list = GameVersion::ReadPackagedList();
    // The order carries the guarantee: && stops at the first failure, so the version time, which
    // marks the set as complete, is written only after the list and the unpacked set.
    const bool isWritten = InstalledFiles::WriteText(InstalledFiles::ListPath(), list) && unpacked.Save() &&
                           GameVersion::SaveVersionTime(version.resVersionTime);
    if (!isWritten) return false;
    // The state in memory follows only when all three files are written, so a failed write does
    // not make the game take the new version for installed.
    version.curVersionTime = version.resVersionTime;
    version.InitCurVersionVO(list);
    ResUpdate::instance().Init();
    ResUpdate::instance().InitPersistentVersionData(list);
    return true;
}

// The window closes after the continuation has run. Without a callback only the window is closed.
void DecompressPackage::Complete() const {
    if (_callBack) _callBack();
    ResourceHost::Current().DestoryAlertWindow();
}

void DecompressPackage::CallAlertWindow(std::string content, std::string_view clickParam) const {
    if (diskFull()) {
        content += Text("loading13");
        SendStatistics(BigDataType::DECOMPRESS_INFO, {{"disFull", true}});
    }
    ResourceHost::Current().CallAlertWindow(content, Text("loading5"), &ClickAlertBtn, clickParam);
}

void DecompressPackage::ClickAlertBtn(const Value& param) {
    // These are the keys that CallAlertWindow is given in this class. A new key must be added here
    // too, or its button does nothing.
    const Value fatal[] = {"SDCardNotEnough", "lzma", "streaming", "decompress"};
    if (std::ranges::find(fatal, param) == std::end(fatal)) return;
    ResourceHost::Current().DestoryAlertWindow();
    ResourceHost::Current().QuitGame();
}

// A file that cannot be read is reported and gives an empty text, so callers need not catch
// IoError.
std::string DecompressPackage::GetFileMd5(const std::string& path) {
    try {
        return MD5Util::GetMD5WithFile(path);
    } catch (const IoError& error) {
        UpLoadErrorMessage(fmt::format("获取md5文件出现异常： path= {},{},{}", path, error.what(), ErrorTrace(error)));
        return "";
    }
}

// Maps the system's language name to a code by exact match. A name that is not in the table,
// English included, gives "en". The views point to constants and stay valid.
std::string_view DecompressPackage::GetCurrentLanguage() {
    static constexpr std::pair<std::string_view, std::string_view> codes[] = {
        {"German", "de"},     {"ChineseSimplified", "zh-CN"},
        {"Chinese", "zh-CN"}, {"ChineseTraditional", "zh-TW"},
        {"Russian", "ru"},    {"French", "fr"},
        {"Spanish", "es"},    {"Turkish", "tr"},
        {"Arabic", "ar"},     {"Indonesian", "id"},
        {"Portuguese", "pt"},
    };
    const std::string language = SystemInfo::GetSystemLanguage();
    for (const auto& [name, code] : codes) {
        if (name == language) return code;
    }
    return "en";
}

// Gives the asset's bytes, or null with a log entry when there is no such text asset, so callers
// must check.
BytesPtr DecompressPackage::LoadLanguageFunction(const std::string& path) {
    if (const auto* asset = engine::Resources::Load<engine::TextAsset>(path)) return MakeBytes(asset->GetBytes());
    LogManager::instance().Log(path + ",文件不存在 DecompressPackage.LoadFunction");
    return nullptr;
}

}  // namespace zorva
