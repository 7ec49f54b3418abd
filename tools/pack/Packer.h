#pragma once

#include "resources/version/ResVO.h"
#include "resources/version/UnCompressFile.h"
#include "tools/pack/BundlePlan.h"

namespace zorva {

/// Turns a content folder into what ships with the app and what the resource server serves. The same input gives the
/// same bytes. It needs an engine, but no window, and every class that the content uses registered.
class Packer {
public:
    /// Builds everything in memory. Throws an error that lists what the client could not load.
    explicit Packer(PackOptions options);

    /// Adds to what the folder holds, so give it an empty one.
    void WritePackage(const std::string& folder) const;
    /// Adds to what the folder holds, since clients of older versions still fetch their files. The version text comes
    /// last, so a server may be running on the folder.
    void WriteServer(const std::string& folder) const;

    const std::string& GetVersion() const { return settings.version; }

private:
    struct PackedFile {
        ResVOPtr record;
        ByteArray bytes;
    };

    void AddBundles(BundlePlan plan);
    const ResVO& AddBundle(const std::string& path, const std::string& fileName, ByteArray bytes);
    void AddPlainFiles();
    std::string VersionList() const;
    void WriteLoose(const std::string& folder) const;
    void WritePieces(std::vector<const PackedFile*> bundles, const std::string& folder) const;

    PackOptions options;
    PackSettings settings;
    UnCompressFile uncompressed;
    std::vector<PackedFile> files;
};

}  // namespace zorva
