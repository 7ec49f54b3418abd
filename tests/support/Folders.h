#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorva::testing {

/// The absolute path of a file of the checkout.
std::string SourcePath(std::string_view relative);
/// The absolute path of a file of this build, such as "bin/zorva-client".
std::string BuildPath(std::string_view relative);
/// How many entries a folder has, such as "/proc/self/fd" for the files that this process holds open.
size_t CountEntries(const char* folder);

/// A new empty folder that is removed, with all that it holds, when this object ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string Path(std::string_view relative) const;

    /// Writes a file, creating its folders, and gives its path.
    std::string Write(std::string_view relative, std::string_view content) const;
    /// The bytes of a file; throws when there is none.
    std::string Read(std::string_view relative) const;
    bool Has(std::string_view relative) const;

private:
    std::string path;
};

}  // namespace zorva::testing
