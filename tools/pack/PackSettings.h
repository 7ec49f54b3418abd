#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorva {

/// The content folder's "pack.json", which docs/resources.md describes. The lists hold fragments of the resource paths
/// of bundles, or of the names of plain files.
struct PackSettings {
    static constexpr char FileName[] = "pack.json";

    /// The defaults when the folder has no such file. Throws for a malformed one.
    static PackSettings Load(const std::string& contentFolder);

    bool IsDynamic(std::string_view path) const;
    bool IsSynchronous(std::string_view path) const;
    /// The client's list of what is not compressed.
    std::string UncompressedList() const;

    std::string version = "1.0.0";
    int pieces = 4;
    /// Shipped and served as they are, not inside a piece.
    std::vector<std::string> loose;
    /// Not shipped, but fetched when first asked for.
    std::vector<std::string> dynamic;
    /// Loaded synchronously, besides what the client itself loads so.
    std::vector<std::string> synchronous;
    /// Bundle file names by resource path, in place of the derived ones.
    std::map<std::string, std::string> fileNames;
    /// The loose bundles go into the store's asset pack.
    bool assetPack = false;
};

}  // namespace zorva
