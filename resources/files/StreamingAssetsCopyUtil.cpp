/*
 * Brings packaged files into the storage in two ways: CopyFile hands the work to the Android
 * bridge, whose event puts a result in the queue, and EditorAndIOSCopyFile copies by itself and
 * reports through the job's callback. Progress is asked of the own copies first, then of the
 * bridge. A separate part answers whether a path contains a packaged name, from an index built at
 * the first question. The queue, the progress values and that index share one state object, which
 * the engine hands out.
 */
#include "resources/files/StreamingAssetsCopyUtil.h"

#include <algorithm>
#include <bitset>

#include "base/TextTable.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/files/File.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "platform/bridges/AndroidBright.h"
#include "resources/ResourceSettings.h"
#include "resources/bundles/AssetPack.h"
#include "resources/bundles/AssetPackManager.h"

namespace zorva {
namespace {

constexpr size_t CopyBlockSize = 1 << 20;

/// Finds any of many names inside a path, at a cost that does not grow with their number: a hot update asks for every
/// record. The names lie in one text table, and the first two bytes of each name rule most places out before any
/// hashing: the whole stays in the cache while thousands of records pass.
class NameFinder {
public:
    void Add(const std::vector<std::string>& more) {
        for (const std::string& name : more) {
            names.Add(name);
            firstBytes.set(static_cast<uint8_t>(name[0]));
            if (name.size() >= 2) firstPairs.set(PairAt(name));
            // Keeps the lengths sorted and free of duplicates, which the early exit in OccursIn
            // depends on.
            if (!std::ranges::binary_search(lengths, name.size()))
                lengths.insert(std::ranges::upper_bound(lengths, name.size()), name.size());
        }
    }

    // Tries every start position in the path. With the names "ab" and "abc", the path "xabc" fails
    // at "x" on its first byte; at "a" the pair "ab" fits, and the two-byte piece is found in the
    // table.
    bool OccursIn(std::string_view path) const {
        for (; !path.empty(); path.remove_prefix(1)) {
            if (!firstBytes[static_cast<uint8_t>(path[0])]) continue;
            const bool pairFits = path.size() >= 2 && firstPairs[PairAt(path)];
            for (const size_t length : lengths) {
                // The lengths ascend, so once one is too long, or needs a pair that does not fit,
                // all later ones fail too. A one-byte name is still tried without a pair.
                if (length > path.size() || (length >= 2 && !pairFits)) break;
                if (names.Contains(path.substr(0, length))) return true;
            }
        }
        return false;
    }

private:
    // Needs at least two bytes. "ab" gives 0x61 << 8 | 0x62, which is 0x6162, so each pair has a
    // bit of its own.
    static size_t PairAt(std::string_view text) {
        return static_cast<size_t>(static_cast<uint8_t>(text[0])) << 8 | static_cast<uint8_t>(text[1]);
    }

    TextTable names;
    std::vector<size_t> lengths;  // Each once, the shortest first.
    std::bitset<256> firstBytes;
    std::bitset<1 << 16> firstPairs;  // Of the names of two bytes or more.
};

struct CopyState {
    SyncQueue<std::string> _queue;
    OrderedMap<std::string, float> _progressMap;
    std::optional<NameFinder> _androidAssetsList;
};

CopyState& State() {
    return engine::Engine::Get<CopyState>();
}

void CopyInBlocks(const std::string& from, const std::string& to, float& progress) {
    FileStream source(from, FileStream::Mode::Read);
    FileStream target(to, FileStream::Mode::Replace);
    const auto length = static_cast<float>(source.Length());
    ByteArray buffer(CopyBlockSize);
    progress = 0;
    // An empty source never enters the loop, so there is no division by zero and the progress
    // stays 0. With full blocks, a source of 2.5 MiB reports 0.4, 0.8 and 1.
    for (ByteSpan block; !(block = source.Read(buffer)).empty();) {
        target.Write(block);
        progress = static_cast<float>(target.Length()) / length;
    }
}

}  // namespace

SyncQueue<std::string>& StreamingAssetsCopyUtil::queue() {
    return State()._queue;
}

void StreamingAssetsCopyUtil::CopyFile(const std::string& fileName, const std::string& targetFileName) {
    EventManager& bus = EventManager::instance();
    // Registers the handler at the first copy only, since a second registration could queue each
    // result twice. The bridge must exist by now.
    if (!bus.IsRegister(GameEventType::WRITE_FILE_FROM_STEAMINGASSEET, &WriteFileFromStreamingAssetCall)) {
        bus.AddHandler(GameEventType::WRITE_FILE_FROM_STEAMINGASSEET, &WriteFileFromStreamingAssetCall);
    }
    AndroidBright& bridge = *AndroidBright::instance;
    bridge.CopyFileByStreamingAsset(fileName, targetFileName, ResourceSettings::USE_OBB ? bridge.getVersionCode() : -1);
}

void StreamingAssetsCopyUtil::WriteFileFromStreamingAssetCall(const Value& /*pSelf*/, std::string_view eventType,
                                                              const ListPtr& args) {
    // Only the second argument, the result's JSON text, is used; an event with fewer arguments is
    // dropped.
    if (eventType == GameEventType::WRITE_FILE_FROM_STEAMINGASSEET && args && args->size() >= 2) {
        queue().Enqueue((*args)[1].ToString());
    }
}

float StreamingAssetsCopyUtil::GetCopyFileProgress(const std::string& fileName) {
    // An entry exists once EditorAndIOSCopyFile has begun that file, and it stays after the copy
    // has ended.
    if (const float* ownCopy = State()._progressMap.Find(fileName)) return *ownCopy;
    return AndroidBright::instance ? AndroidBright::instance->GetCopyFileProgress(fileName) : -1;
}

void StreamingAssetsCopyUtil::EditorAndIOSCopyFile(const Table& job) {
    const std::string fileName = job.Get("fileName").ToString();
    const std::string target = job.Get("targetFileName").ToString();
    // Both error texts start empty and are filled only by an IoError, so the callback tells
    // success from failure by them. It is called in both cases.
    const TablePtr result =
        MakeTable({{"fileName", fileName}, {"targetFileName", target}, {"errorMessage", ""}, {"errorStack", ""}});
    try {
        CopyInBlocks(job.Get("oriFile").ToString(), target, State()._progressMap[fileName]);
    } catch (const IoError& error) {
        const std::string trace = ErrorTrace(error);
        LogManager::instance().LogWarning(fmt::format("文件流拷贝文件错误：{},{}", error.what(), trace));
        result->Set("errorMessage", error.what());
        result->Set("errorStack", trace);
    }
    if (const Callback callBack(job.Get("callBack")); callBack) callBack(result);
}

void StreamingAssetsCopyUtil::EditorCopyComplete(const TablePtr& result) {
    queue().Enqueue(ObjectToJsonString(result));
}

bool StreamingAssetsCopyUtil::FileIsInStreamingAssets(const std::string& filePath) {
    std::optional<NameFinder>& packaged = State()._androidAssetsList;
    // Listing the package happens once; later calls only search. The first call needs the bridge.
    if (!packaged) {
        const std::vector<std::string> names = AndroidBright::instance->GetAllFileFromAssets();
        packaged.emplace().Add(names);
        // A phone lists the files of an installed asset pack with the app's own.
        packaged->Add(AssetPack(AssetPackManager::ASSET_PACK).GetAssetNames());
    }
    return packaged->OccursIn(filePath);
}

}  // namespace zorva
