#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// The names of the packaged resources that describe the package.
struct PackagedText {
    static constexpr char Version[] = "Version";
    static constexpr char VersionTime[] = "VersionTime";
    static constexpr char PackageFileInfo[] = "PackageFileInfo";
    static constexpr char AliasNameExt[] = "AliasNameExt";

    /// The text of a packaged resource, if there is one of that name.
    static std::optional<std::string> Load(std::string_view name);
};

}  // namespace zorva
