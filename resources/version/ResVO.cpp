/*
 * Turns list entries into records and derives from `guidName`, hash and version where each one
 * lies on the server, in the package and in persistent storage. Bundles, plain files and the
 * manifest follow different naming rules, so the path methods branch on `isCustomAsset`, `_isZip`
 * and `IsManifest()`. The path for loading is worked out on first use and cached, and
 * `isPersistentFile` consults that cache before it looks at the disk.
 */
#include "resources/version/ResVO.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "core/PathData.h"
#include "core/files/File.h"
#include "core/files/PersistentFileUtil.h"
#include "core/files/StreamingFileUtil.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

// The server's version wins; the packaged one stands in while no server version is set.
int32_t NewestKnownVersion() {
    const GameVersion& version = GameVersion::instance();
    return GameVersion::vesionForNum(version.serverVersionTime.empty() ? version.resVersionTime
                                                                       : version.serverVersionTime);
}

}  // namespace

void ResVO::Describe(TypeBuilder<ResVO>& type) {
    // `wwwPath` is overloaded, so `Overload<>` picks the form without arguments.
    type.Property("name", [](ResVO& record) { return record.name; })
        .Property("guidName", [](ResVO& record) { return record.guidName; })
        .Property("isCustomAsset", [](ResVO& record) { return record.isCustomAsset; })
        .Property("size", [](ResVO& record) { return record.size; })
        .Property("md5", [](ResVO& record) { return record.md5; })
        .Property("isZip", &ResVO::isZip)
        .Property("dynamic", &ResVO::dynamic)
        .Property("abHashStr", &ResVO::abHashStr)
        .Property("wwwPath", Overload<>(&ResVO::wwwPath))
        .Property("realPath", &ResVO::realPath)
        .Property("pathGuid", &ResVO::pathGuid)
        .Property("isStreamingFile", &ResVO::isStreamingFile)
        .Property("isPersistentFile", &ResVO::isPersistentFile)
        .Field("writeVersionNow", &ResVO::writeVersionNow)
        .Field("isUpdateCurVersioConfig", &ResVO::isUpdateCurVersioConfig)
        .Method("ClearRealPathCache", &ResVO::ClearRealPathCache)
        .Method("GetBundleName", &ResVO::GetBundleName);
}

ResVO::ResVO(const GameVersionABVO& bundle, bool isZip)
    : size(bundle.size), md5(bundle.md5), _isZip(isZip), _abHashStr(bundle.abHash) {
    SetResData(bundle.pathName, bundle.guidName, bundle.pathName, bundle.dynamic);
}

// A plain file has no separate guid name or bundle hash: its path name and its md5 take their
// places.
ResVO::ResVO(const GameVersionNotABVO& file, bool isZip)
    : isCustomAsset(true), size(file.size), md5(file.md5), _isZip(isZip), _abHashStr(file.md5) {
    SetResData(file.pathName, file.pathName, file.pathName, file.dynamic);
}

void ResVO::SetResData(std::string n, std::string gn, std::string_view /*p*/, bool isDynamic) {
    name = std::move(n);
    guidName = std::move(gn);
    _dynamic = isDynamic;
}

bool ResVO::IsManifest() const {
    return guidName == PathData::MAIN_FEAST_NAME;
}

std::string ResVO::wwwPath() const {
    return wwwPath(IsManifest() ? NewestKnownVersion() : 0);
}

// With the hash "ff", "ab12.assetbundles" becomes "ab12_ff.assetbundles". Only the manifest uses
// `versionNumber`: version "1.2.3" appends "_100020003". Other callers can therefore pass 0.
std::string ResVO::wwwPath(int32_t versionNumber) const {
    if (IsManifest()) return fmt::format("{}_{}", guidName, versionNumber);
    return fmt::format("{}_{}{}", ReplaceAll(guidName, BundleSuffix, ""), _abHashStr, BundleSuffix);
}

std::string ResVO::ServerPath() const {
    return ServerPath(IsManifest() ? NewestKnownVersion() : 0);
}

std::string ResVO::ServerPath(int32_t versionNumber) const {
    if (isCustomAsset) return name;
    const std::string fileName = wwwPath(versionNumber);
    return _isZip ? ZipPath(fileName) : fmt::format("{}/{}", PathData::URL_UNCOMPRESS_ASSET, fileName);
}

// A bundle's local path is in the uncompressed folder even when it travels as a zip, because that
// is where its unpacked form belongs.
std::string ResVO::LocalPath() const {
    return isCustomAsset ? guidName : BundlePath();
}

std::string ResVO::pathGuid() const {
    return _isZip ? ZipPath(guidName) : BundlePath();
}

const std::string& ResVO::realPath() const {
    if (_realPathCache.empty()) {
        const std::string path = BundlePath();
        // A compressed bundle gets the persistent path even before it is unpacked, since its
        // packaged copy is still a zip. The choice then stays until `ClearRealPathCache`, which
        // also empties the string behind references returned earlier.
        const bool isInstalled = _isZip || PersistentFileUtil::IsExistFile(path);
        _realPathCache = isInstalled ? PersistentFileUtil::GetPersistentFilePath(path)
                                     : StreamingFileUtil::GetWWWStreamFilePath(path);
    }
    return _realPathCache;
}

bool ResVO::isStreamingFile() const {
    return StreamingFileUtil::IsExistFile(LocalPath());
}

bool ResVO::isPersistentFile() const {
    // Once the packaged path has been chosen, the answer stays false until the cache is cleared,
    // even if a file is installed meanwhile.
    if (!_realPathCache.empty() && _realPathCache == StreamingFileUtil::GetWWWStreamFilePath(BundlePath()))
        return false;
    return PersistentFileUtil::IsExistFile(LocalPath());
}

std::string ResVO::BundlePath() const {
    return fmt::format("{}/{}", PathData::URL_UNCOMPRESS_ASSET, guidName);
}

std::string ResVO::ZipPath(const std::string& fileName) const {
    const std::string_view extension = Path::GetExtension(guidName);
    // The extension is looked up in `guidName`, not in `fileName`. Without one, as in "main", the
    // suffix is appended: "main_100020003" gives "main_100020003.zip".
    const std::string zipName = extension.empty() ? fileName + ".zip" : ReplaceAll(fileName, extension, ".zip");
    return fmt::format("{}/{}", PathData::URL_COMPRESS_ASSET, zipName);
}

int64_t TotalSize(const ResVOMap& records) {
    // Summed in 64 bits, because a few large 32-bit sizes would already overflow.
    int64_t total = 0;
    for (const auto& [name, record] : records) total += record->size;
    return total;
}

int32_t ReportedSize(const ResVOMap& records) {
    // A total of 3000000000 is reported as 2147483647, and a negative one as 0.
    return static_cast<int32_t>(std::clamp<int64_t>(TotalSize(records), 0, INT32_MAX));
}

}  // namespace zorva
