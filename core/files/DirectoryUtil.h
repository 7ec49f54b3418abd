#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zorva {

/// Deletes and copies folder trees. Paths that contain ".svn" are not deleted, and ".meta" files are not copied.
struct DirectoryUtil {
    static constexpr char symbol[] = "/";

    /// A folder goes with all that is left in it, even a ".svn"; when that fails, the client log gets a warning.
    static void DeleteFileOrFolder(const std::string& fileOrFolder);
    static void DeleteF(const std::string& fileOrFolder) { DeleteFileOrFolder(fileOrFolder); }
    /// Deletes the files of a tree but for the excluded ones, and keeps every folder.
    static void DeleteFileOrFolder(const std::string& fileOrFolder, const std::vector<std::string>& excludePaths);

    /// Copies the folder `srcdir` into `desdir`, giving every file the extension `ext`. Overwriting is an error.
    static void CopyAllFileForExt(const std::string& srcdir, const std::string& desdir, const std::string& ext);
    static void CopyAllFExt(const std::string& srcdir, const std::string& desdir, const std::string& ext) {
        CopyAllFileForExt(srcdir, desdir, ext);
    }
    /// Copies the listed files flat into `desdir`. `pathHandler` may send each to another path.
    static void CopyDirectory(const std::vector<std::string>& list, const std::string& desdir,
                              const std::function<std::string(const std::string&)>& pathHandler = nullptr);
    /// Copies a tree, overwriting. Unless they are empty, `ext` selects files and `replaceFileExtend` renames them.
    static void CopyDir(const std::string& srcdir, const std::string& desdir, bool isIncludeRoot,
                        const std::string& replaceFileExtend, const std::string& ext);
};

}  // namespace zorva
