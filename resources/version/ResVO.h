#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "resources/version/VersionList.h"

namespace zorva {

/// The version record of one bundle or plain file, and the paths that follow from it. Records are shared, and outlive
/// the list they were read from. Other threads read only what the constructor set.
class ResVO : public Object {
public:
    static constexpr char BundleSuffix[] = ".assetbundles";

    static void Describe(TypeBuilder<ResVO>& type);

    ResVO(const GameVersionABVO& bundle, bool isZip);
    ResVO(const GameVersionNotABVO& file, bool isZip);

    void SetResData(std::string n, std::string gn, std::string_view p, bool isDynamic);
    GameVersionABVO ToABVO() const { return {name, guidName, _abHashStr, md5, size, _dynamic}; }
    GameVersionNotABVO ToNotABVO() const { return {name, md5, size, _dynamic}; }

    bool isZip() const { return _isZip; }
    /// Whether the server holds it as an LZ4 block. Plain files travel raw, whatever `isZip` says.
    bool TravelsCompressed() const { return _isZip && !isCustomAsset; }
    bool dynamic() const { return _dynamic; }
    const std::string& abHashStr() const { return _abHashStr; }
    bool IsManifest() const;

    /// Its name in the manifest and on the server, which carries the hash; the manifest's own carries the version.
    std::string wwwPath() const;
    std::string wwwPath(int32_t versionNumber) const;
    /// Its place below the server's base address.
    std::string ServerPath() const;
    std::string ServerPath(int32_t versionNumber) const;
    /// Its place below the persistent storage, and among the packaged files when it is not compressed.
    std::string LocalPath() const;
    /// Its place among the packaged files.
    std::string pathGuid() const;
    /// Where a loader opens it: the installed file, or else the packaged one. Decided once.
    const std::string& realPath() const;
    void ClearRealPathCache() { _realPathCache.clear(); }
    /// The name by which the engine knows the open bundle.
    std::string GetBundleName() const { return guidName.substr(0, guidName.find('.')); }

    bool isStreamingFile() const;
    bool isPersistentFile() const;
    /// Compressed, and not installed yet.
    bool NeedsUnpacking() const { return _isZip && !isPersistentFile(); }

    /// The resource path, and the key in every map.
    std::string name;
    std::string guidName;
    /// A plain file, not a bundle.
    bool isCustomAsset = false;
    int32_t size = 0;
    std::string md5;
    // What the write worker does after `AddResVOAndWriteFile`: save the list, reload the current maps.
    bool writeVersionNow = false;
    bool isUpdateCurVersioConfig = false;

private:
    std::string BundlePath() const;
    std::string ZipPath(const std::string& fileName) const;

    bool _isZip;
    bool _dynamic;
    std::string _abHashStr;
    mutable std::string _realPathCache;
};

using ResVOPtr = std::shared_ptr<ResVO>;
/// Records by name, in the order of their list.
using ResVOMap = OrderedMap<std::string, ResVOPtr>;

/// The sum of the sizes.
int64_t TotalSize(const ResVOMap& records);
/// The same as the scripts are told it: capped to 32 bits.
int32_t ReportedSize(const ResVOMap& records);

}  // namespace zorva
