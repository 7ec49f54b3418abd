#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"

namespace zorva {

/// Stands in for the store's delivery of an asset pack: the pack is the file "<name>.pack" in the app's package, if
/// there is one. It is an 8-byte little-endian length, a JSON object of that length with each file's offset from the
/// end of that object, and the files.
class AssetPack {
public:
    static constexpr char Suffix[] = ".pack";

    /// For the packer. The keys are paths among the packaged files.
    static ByteArray Serialize(const std::map<std::string, ByteArray>& files);

    /// A pack that is missing holds nothing, and so, after a warning, does one that is damaged.
    explicit AssetPack(std::string_view name);

    const std::string& GetPath() const { return path; }
    /// Where a file starts in the pack.
    std::optional<uint64_t> FindOffset(const std::string& assetName) const;
    std::vector<std::string> GetAssetNames() const;

private:
    void ReadIndex();

    std::string path;
    std::map<std::string, uint64_t> offsets;
};

}  // namespace zorva
