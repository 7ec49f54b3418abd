#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Text.h"

namespace zorva {
class FileStream;
}

namespace zorva::engine {

/// A bundle as it is stored: a name, and files by asset path. docs/engine.md has the format. Needs no engine, and may
/// be used on any thread.
struct BundleFile {
    /// The same content always gives the same bytes.
    ByteArray Serialize() const;
    /// Throws FormatError unless the bytes start with a whole, undamaged bundle.
    static BundleFile Parse(ByteSpan bytes);

    /// No two bundles of one name can be open at once.
    std::string name;
    std::map<std::string, ByteArray> files;
};

/// Reads the bundle that starts at an offset in a file, piece by piece. Throws IoError and FormatError.
class BundleFileReader {
public:
    BundleFileReader(const std::string& path, int64_t offset);
    ~BundleFileReader();

    /// Reads at most that many more bytes, and tells whether any are still missing.
    bool ReadMore(size_t count);
    float GetProgress() const { return static_cast<float>(filled) / static_cast<float>(bytes.size()); }
    /// Reads the rest.
    BundleFile Finish();

private:
    std::unique_ptr<FileStream> stream;
    ByteArray bytes;
    size_t filled = 0;
};

}  // namespace zorva::engine
