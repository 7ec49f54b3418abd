/*
 * Serves files from disk. HasFile checks the form of a path before Locate maps it, and ReadFile
 * goes through HasFile first.
 */
#include "engine/assets/FolderLibrary.h"

#include <algorithm>

#include "base/Errors.h"
#include "core/files/File.h"

namespace zorva::engine {

bool FolderLibrary::HasFile(const std::string& path) const {
    const std::optional<std::string> file = IsPlainPath(path) ? Locate(path) : std::nullopt;
    return file && File::Exists(*file);
}

ByteArray FolderLibrary::ReadFile(const std::string& path) const {
    if (!HasFile(path)) throw IoError("there is no such file");
    return File::ReadAllBytes(*Locate(path));
}

// A path with such a segment is refused, not simplified: "a/../b" fails even though it would stay
// inside the folder.
bool FolderLibrary::IsPlainPath(std::string_view path) {
    return std::ranges::none_of(SplitViews(path, "/"), [](std::string_view segment) {
        return segment.empty() || segment == "." || segment == ".." || segment.find('\0') != segment.npos;
    });
}

}  // namespace zorva::engine
