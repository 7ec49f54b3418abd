/*
 * Names the files of the installed set, judges names that come from outside, and writes and
 * deletes files below the persistent storage. IsSafe reduces a record to the names it leads to and
 * puts each through the same segment check, and Delete relies on it before it touches the disk.
 * The three ways to write end in the one Write that takes a producer, which alone opens, commits
 * and syncs a file. Nothing here keeps state between calls.
 */
#include "resources/files/InstalledFiles.h"

#include <algorithm>
#include <optional>

#include "base/Errors.h"
#include "core/PathData.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/ConsoleLog.h"
#include "resources/unpack/DecompressPackage.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

std::string InBundleFolder(std::string_view name) {
    return fmt::format("{}/{}", PathData::URL_UNCOMPRESS_ASSET, name);
}

// Refuses control bytes, DEL and backslashes anywhere, and any segment that is empty, "." or "..",
// so "a//b" and "a/../b" both fail.
bool StaysInside(std::string_view name) {
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == 0x7F || byte == '\\'; };
    const auto leadsElsewhere = [](std::string_view segment) {
        return segment.empty() || segment == "." || segment == "..";
    };
    return std::ranges::none_of(name, isForbidden) && std::ranges::none_of(SplitViews(name, "/"), leadsElsewhere);
}

/// Ignores case, as the storage of some phones does.
bool IsClientState(std::string_view path) {
    // The slash at the end makes a prefix match whole segments: "Local/a" becomes "local/a/" and
    // is refused, while "locale/a" passes.
    const std::string lower = ToLower(path) + "/";
    const std::string states[] = {InstalledFiles::ListPath(), InstalledFiles::VersionTimePath(),
                                  InstalledFiles::UnpackedSetPath(), PathData::URL_FIXGAME_FILE, "local"};
    return Contains(lower, std::string(File::UnfinishedSuffix) + "/") ||
           std::ranges::any_of(states, [&](const auto& state) { return lower.starts_with(ToLower(state) + "/"); });
}

}  // namespace

std::string InstalledFiles::ListPath() {
    return InBundleFolder(GameVersion::VERSION_NAME);
}

std::string InstalledFiles::VersionTimePath() {
    return InBundleFolder(GameVersion::VERSION_TIME_NAME);
}

std::string InstalledFiles::UnpackedSetPath() {
    return InBundleFolder(DecompressPackage::PACKAGE_VERSION);
}

bool InstalledFiles::IsSafeName(std::string_view folder, std::string_view name) {
    // With an empty folder the joined path would begin with a slash and match no state prefix,
    // hence the outer Trim.
    return StaysInside(name) && !IsClientState(Trim(fmt::format("{}/{}", Trim(folder, "/"), name), "/"));
}

bool InstalledFiles::IsSafe(const ResVO& record) {
    if (record.isCustomAsset) return IsSafeName("", record.name);
    return IsSafeName(PathData::URL_UNCOMPRESS_ASSET, record.guidName) && StaysInside(record.wwwPath(0));
}

bool InstalledFiles::Write(std::string_view path, ByteSpan bytes) {
    return Write(path, [&](const Pieces& write) {
        write(bytes);
        return true;
    });
}

bool InstalledFiles::Write(std::string_view path, const std::function<bool(const Pieces&)>& produce) {
    const std::string fullPath = PersistentFileUtil::GetPersistentFilePath(path);
    std::optional<AtomicFileWriter> file;
    std::optional<std::string> failure;
    // Runs one step on the file and opens it first if need be. After the first IoError the writer
    // is dropped and later steps do nothing, so the producer can run to its end.
    const auto attempt = [&](const auto& step) {
        if (failure) return;
        try {
            if (!file) {
                Directory::CreateParentOf(fullPath);
                file.emplace(fullPath);
            }
            step();
        } catch (const IoError& error) {
            failure = error.what();
            file.reset();
        }
    };
    if (!produce([&](ByteSpan piece) { attempt([&] { file->Write(piece); }); })) return false;
    // A producer that handed over no piece still gets its file here, an empty one.
    attempt([&] { file->Commit(); });
    if (failure) {
        ConsoleLog::LogWarning("writeFile error: " + *failure);
        return false;
    }
    // Commit covers the file; this makes its entry in the folder durable too.
    Directory::Sync(PersistentFileUtil::GetPersistentFilePath(Path::GetDirectoryName(path)));
    return true;
}

bool InstalledFiles::WriteText(std::string_view path, std::string_view text) {
    return Write(path, AsBytes(std::string(Utf8ByteOrderMark).append(text)));
}

void InstalledFiles::Delete(const ResVO& record) {
    if (IsSafe(record) && PersistentFileUtil::IsExistFile(record.LocalPath())) {
        PersistentFileUtil::DeleteFile(record.LocalPath());
    }
}

void InstalledFiles::DeleteBundles() {
    // The marker lies inside the bundle folder, whose own deletion might reach it late.
    PersistentFileUtil::DeleteFile(VersionTimePath());
    PersistentFileUtil::DeleteFile(PathData::URL_UNCOMPRESS_ASSET);
}

void InstalledFiles::DeleteAll() {
    DeleteBundles();
    PersistentFileUtil::DeleteFile(PathData::URL_COMPRESS_ASSET);
    PersistentFileUtil::DeleteFile(PathData::URL_CUSTOM_ASSET);
    PersistentFileUtil::InitDirectory();
}

}  // namespace zorva
