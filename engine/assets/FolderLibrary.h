#pragma once

#include <optional>
#include <string>

#include "engine/assets/AssetLibrary.h"

namespace zorva::engine {

/// A library of loose files. No asset path leads out of its folders.
class FolderLibrary : public AssetLibrary {
public:
    bool HasFile(const std::string& path) const override;
    ByteArray ReadFile(const std::string& path) const override;

protected:
    /// Where the file would lie on disk; nothing for a path that is not this library's.
    virtual std::optional<std::string> Locate(const std::string& path) const = 0;

    /// Relative, and without empty, "." or ".." segments.
    static bool IsPlainPath(std::string_view path);
};

}  // namespace zorva::engine
