#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace zorva {

/// Where a bundle lies in an uncompressed piece.
struct DecompressPackageFileInfo {
    /// The bundle's resource path.
    std::string fileName;
    int64_t startIndex = 0;
    int64_t length = 0;
    std::string md5;
    /// The piece's name.
    std::string parentName;
};

/// A piece. A compressed one shares its index with the uncompressed one that it decodes into.
struct DecompressPackageBigInfo {
    std::string fileName;
    int64_t length = 0;
    std::string md5;
    int32_t index = 0;
};

/// The package's index, "PackageFileInfo": the pieces, and the bundles in them. The engine owns the client's; the
/// packer fills one of its own.
class DecompressPackageFileManager {
public:
    static constexpr char LZMA_NAME[] = "ABAsset.pkglzma";
    static constexpr char PACKAGE_NAME[] = "ABAsset.pkg";

    static DecompressPackageFileManager& instance();
    static std::string UncompressedPieceName(int index);

    /// Reads the packaged index, unless that is done. Without one there is nothing to unpack. False, with a warning,
    /// when it is malformed.
    bool InitFileInfo();
    std::string ToJson() const;
    void AddInfo(const DecompressPackageFileInfo& file) { data[file.fileName] = file; }
    void AddPackageBigInfo(const DecompressPackageBigInfo& piece) { bigFileData[piece.fileName] = piece; }

    // Null when there is none.
    const DecompressPackageFileInfo* GetInfo(std::string_view name) const { return data.Find(name); }
    const DecompressPackageBigInfo* GetPackageInfo(std::string_view name) const { return bigFileData.Find(name); }
    const DecompressPackageBigInfo* GetPackageRecompressInfos(int index) const;

    /// The compressed pieces.
    std::vector<DecompressPackageBigInfo> GetPackageStreamingList() const;
    /// The uncompressed pieces.
    std::vector<DecompressPackageBigInfo> GetPackageRecompressList() const;
    /// In the order in which they lie in the piece.
    std::vector<DecompressPackageFileInfo> GetFileInfoByParentFile(std::string_view parentFile) const;

    /// Reads the index anew, and tells whether it has compressed pieces and the folder holds them all undamaged.
    bool EdiotCheckStremaingAsset(const std::string& path);

    /// Adds what an index text holds. Throws `Error` when it is malformed.
    void Parse(std::string_view text);

    OrderedMap<std::string, DecompressPackageFileInfo> data;
    OrderedMap<std::string, DecompressPackageBigInfo> bigFileData;

private:
    std::vector<DecompressPackageBigInfo> PiecesNamed(std::string_view part) const;
};

}  // namespace zorva
