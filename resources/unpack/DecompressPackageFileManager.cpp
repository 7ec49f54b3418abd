/*
 * Keeps the package's index in memory as two maps, bundles by resource path and pieces by key, and
 * answers lookups in them. InitFileInfo loads the packaged text, Parse fills both maps from it,
 * and ToJson writes the same layout back. Whether a piece is compressed is not stored: the list
 * getters tell it from a part of the file name. A PieceJob takes from here the length that its
 * decoded piece must have and the bundles in cutting order, so the index has to be loaded before a
 * job is built.
 */
#include "resources/unpack/DecompressPackageFileManager.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/assets/StrictJson.h"
#include "resources/files/InstalledFiles.h"
#include "resources/files/PackagedText.h"

namespace zorva {
namespace {

using engine::ExpectObject;
using engine::ExpectText;

// The underscore matters: "ABAsset.pkg" alone is also the start of LZMA_NAME, so a search without
// it would find the compressed pieces too.
constexpr char UncompressedPrefix[] = "ABAsset.pkg_";
constexpr char FilesKey[] = "fileInfo";
constexpr char PiecesKey[] = "packgeInfo";

template <class Int>
Int ReadInteger(const JSONNode& node) {
    return SaturatingCast<Int>(engine::ExpectNumber(node));
}

/// A table that is not there is an empty one.
JSONNode ReadTable(const JSONNode& root, std::string_view key) {
    return ExpectObject(ExpectObject(root).GetValueOrDefault(key, JSONObject()));
}

}  // namespace

DecompressPackageFileManager& DecompressPackageFileManager::instance() {
    return engine::Engine::Get<DecompressPackageFileManager>();
}

std::string DecompressPackageFileManager::UncompressedPieceName(int index) {
    return UncompressedPrefix + std::to_string(index);
}

bool DecompressPackageFileManager::InitFileInfo() {
    // Non-empty data is the sign that the index has been read. An index that lists no files leaves
    // it empty, so the next call reads the text again.
    if (!data.empty()) return true;
    // A parse that failed halfway can have left pieces here, since the handler below empties only
    // data.
    bigFileData.Clear();
    const std::string text = PackagedText::Load(PackagedText::PackageFileInfo).value_or("");
    if (text.empty()) {
        LogManager::instance().Log("PackageFileInfo 不存在 走散包的流程 ");
        return true;
    }
    try {
        Parse(text);
        return true;
    } catch (const Error& error) {
        LogManager::instance().LogWarning(fmt::format("PackageFileInfo is malformed: {}", error.what()));
        data.Clear();
        return false;
    }
}

void DecompressPackageFileManager::Parse(std::string_view text) {
    const JSONNode root = engine::ParseStrictJson(text);
    for (const auto& [name, file] : ReadTable(root, FilesKey).Linq()) {
        // Braced values are evaluated from left to right, so ExpectObject sees the node before any
        // other member is read from it.
        AddInfo({name, ReadInteger<int64_t>(ExpectObject(file)["startIndex"]), ReadInteger<int64_t>(file["length"]),
                 file["md5"].To<std::string>(), ExpectText(file["parentName"])});
    }
    for (const auto& [key, piece] : ReadTable(root, PiecesKey).Linq()) {
        bigFileData[key] = {ExpectText(ExpectObject(piece)["fileName"]), ReadInteger<int64_t>(piece["length"]),
                            piece["md5"].To<std::string>(), ReadInteger<int32_t>(piece["index"])};
        // A piece is copied into the storage under this name, and deleted there.
        if (!InstalledFiles::IsSafeName("", bigFileData[key].fileName)) {
            Throw<FormatError>("the piece name \"{}\" is not allowed", bigFileData[key].fileName);
        }
    }
    // An index with neither files nor pieces passes; listed files need a compressed piece to come
    // out of.
    if (!data.empty() && GetPackageStreamingList().empty()) throw FormatError("it lists files but no compressed piece");
}

std::string DecompressPackageFileManager::ToJson() const {
    const auto object = [](std::initializer_list<std::pair<std::string_view, JSONNode>> members) {
        JSONObject node;
        for (const auto& [key, value] : members) node.Set(key, value);
        return node;
    };
    JSONObject files;
    for (const auto& [name, file] : data) {
        // The bundle's name is written only as the key, and Parse takes it from there. The member
        // names must stay the same as those that Parse reads.
        files.Set(name, object({{"startIndex", file.startIndex},
                                {"length", file.length},
                                {"md5", file.md5},
                                {"parentName", file.parentName}}));
    }
    JSONObject pieces;
    for (const auto& [key, piece] : bigFileData) {
        pieces.Set(
            key,
            object(
                {{"length", piece.length}, {"md5", piece.md5}, {"fileName", piece.fileName}, {"index", piece.index}}));
    }
    return object({{FilesKey, files}, {PiecesKey, pieces}}).ToString();
}

const DecompressPackageBigInfo* DecompressPackageFileManager::GetPackageRecompressInfos(int index) const {
    for (const auto& [key, piece] : bigFileData) {
        // The index alone is ambiguous, because the compressed piece carries the same one; the
        // name picks the uncompressed piece. The result points into bigFileData, which
        // InitFileInfo may clear.
        if (piece.index == index && Contains(piece.fileName, UncompressedPrefix)) return &piece;
    }
    return nullptr;
}

std::vector<DecompressPackageBigInfo> DecompressPackageFileManager::GetPackageStreamingList() const {
    return PiecesNamed(LZMA_NAME);
}

std::vector<DecompressPackageBigInfo> DecompressPackageFileManager::GetPackageRecompressList() const {
    return PiecesNamed(UncompressedPrefix);
}

std::vector<DecompressPackageBigInfo> DecompressPackageFileManager::PiecesNamed(std::string_view part) const {
    std::vector<DecompressPackageBigInfo> pieces;
    for (const auto& [key, piece] : bigFileData) {
        if (Contains(piece.fileName, part)) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<DecompressPackageFileInfo> DecompressPackageFileManager::GetFileInfoByParentFile(
    std::string_view parentFile) const {
    std::vector<DecompressPackageFileInfo> files;
    for (const auto& [name, file] : data) {
        if (file.parentName == parentFile) files.push_back(file);
    }
    // PieceJob cuts the piece front to back without seeking, so the order must be that of the
    // offsets. Being stable, the sort keeps the map's order for equal offsets: an empty bundle at
    // 100 listed before a 50-byte one at 100 stays first, and both then begin where the previous
    // one ended.
    std::ranges::stable_sort(files, {}, &DecompressPackageFileInfo::startIndex);
    return files;
}

bool DecompressPackageFileManager::EdiotCheckStremaingAsset(const std::string& path) {
    const auto isIntact = [&](const DecompressPackageBigInfo& piece) {
        const std::string file = path + "/" + piece.fileName;
        const std::string md5 = PersistentFileUtil::GetFileMD5(file);
        if (!File::Exists(file)) {
            LogManager::instance().Log("检测assetpack的资源 发现 有不存在的资源 ,不符合要求 需要重新打包:" + file);
            return false;
        }
        if (md5 == piece.md5) return true;
        LogManager::instance().Log(fmt::format(
            "检测assetpack的资源 发现 资源不符合md5不一致 需要重新打包 currentMD5={},version_MD5={}", md5, piece.md5));
        return false;
    };
    // Emptying data gets InitFileInfo past its early return, so the index is read again.
    data.Clear();
    // InitFileInfo also succeeds when there is no index, and all_of is true for an empty list, so
    // the emptiness test is what turns a package without pieces into a false. The check ends at
    // the first bad piece, so one run logs at most one.
    return InitFileInfo() && !GetPackageStreamingList().empty() &&
           std::ranges::all_of(GetPackageStreamingList(), isIntact);
}

}  // namespace zorva
