/*
 * Walks folder trees to delete or copy them, recursing on the sorted listings of Directory and
 * leaving the work on single files to File. The small helpers decide what is skipped and how a
 * target path is formed. An IoError passes to the caller and ends the walk where it stands, with
 * the earlier steps kept; just the removal of a folder itself turns it into a warning.
 */
#include "core/files/DirectoryUtil.h"

#include <algorithm>

#include "base/Errors.h"
#include "core/files/File.h"
#include "core/log/LogManager.h"

namespace zorva {
namespace {

// Looks at the whole path, so "/a/.svn/entries" is protected by its folder.
bool IsProtected(const std::string& path) {
    return Contains(path, ".svn");
}

bool IsMeta(const std::string& path) {
    return Path::GetExtension(path) == ".meta";
}

/// The path that the last part of `entry` has when it lies in `folder`.
std::string Inside(const std::string& folder, const std::string& entry) {
    // "/out" and "/out/" both give "/out/a.txt" for the entry "/src/a.txt". An entry that ends in
    // "/" has an empty last part, so the result is then the folder itself.
    return folder + (folder.ends_with('/') ? "" : DirectoryUtil::symbol) + std::string(Path::GetFileName(entry));
}

// The extension includes its dot: "/out/a.tar.gz" with ".txt" becomes "/out/a.tar.txt". A name
// without a dot just gets the extension appended.
std::string WithExtension(const std::string& path, const std::string& extension) {
    return path.substr(0, path.size() - Path::GetExtension(path).size()) + extension;
}

}  // namespace

void DirectoryUtil::DeleteFileOrFolder(const std::string& fileOrFolder) {
    if (IsProtected(fileOrFolder)) return;
    // A missing path comes here too, and File::Delete accepts it.
    if (!Directory::Exists(fileOrFolder)) return File::Delete(fileOrFolder);
    for (const std::string& file : Directory::GetFiles(fileOrFolder)) {
        if (!IsProtected(file)) File::Delete(file);
    }
    for (const std::string& folder : Directory::GetDirectories(fileOrFolder)) DeleteFileOrFolder(folder);
    try {
        Directory::Delete(fileOrFolder);
    } catch (const IoError& error) {
        LogManager::instance().LogWarning(fileOrFolder + "==" + error.what());
    }
}

void DirectoryUtil::DeleteFileOrFolder(const std::string& fileOrFolder, const std::vector<std::string>& excludePaths) {
    const auto deleteUnlessKept = [&](const std::string& file) {
        // Compares whole strings, so an excluded path must be spelled as the listing gives it: the
        // folder passed in, then "/" and the rest.
        if (!IsProtected(file) && std::ranges::find(excludePaths, file) == excludePaths.end()) File::Delete(file);
    };
    if (!Directory::Exists(fileOrFolder)) return deleteUnlessKept(fileOrFolder);
    for (const std::string& file : Directory::GetFiles(fileOrFolder)) deleteUnlessKept(file);
    for (const std::string& folder : Directory::GetDirectories(fileOrFolder)) DeleteFileOrFolder(folder, excludePaths);
}

void DirectoryUtil::CopyAllFileForExt(const std::string& srcdir, const std::string& desdir, const std::string& ext) {
    const std::string target = Inside(desdir, srcdir);
    for (const std::string& file : Directory::GetFiles(srcdir)) {
        if (IsMeta(file)) continue;
        Directory::Create(target);
        File::Copy(file, WithExtension(Inside(target, file), ext), false);
    }
    for (const std::string& folder : Directory::GetDirectories(srcdir)) {
        // Made ahead of the recursion, so that a subfolder without files to copy still appears in
        // the target.
        Directory::Create(Inside(target, folder));
        CopyAllFileForExt(folder, target, ext);
    }
}

void DirectoryUtil::CopyDirectory(const std::vector<std::string>& list, const std::string& desdir,
                                  const std::function<std::string(const std::string&)>& pathHandler) {
    Directory::Create(desdir);
    for (const std::string& file : list) {
        if (IsMeta(file)) continue;
        const std::string target = Inside(desdir, file);
        // The copy below refuses an existing file, so the old one goes first. Without a handler,
        // the last of several listed files with the same name stays.
        File::Delete(target);
        File::Copy(file, pathHandler ? pathHandler(target) : target, false);
    }
}

void DirectoryUtil::CopyDir(const std::string& srcdir, const std::string& desdir, bool isIncludeRoot,
                            const std::string& replaceFileExtend, const std::string& ext) {
    const std::string target = isIncludeRoot ? Inside(desdir, srcdir) : desdir;
    Directory::Create(target);
    for (const std::string& file : Directory::GetFiles(srcdir)) {
        if (IsMeta(file) || (!ext.empty() && Path::GetExtension(file) != ext)) continue;
        const std::string copy = Inside(target, file);
        File::Copy(file, replaceFileExtend.empty() ? copy : WithExtension(copy, replaceFileExtend), true);
    }
    for (const std::string& folder : Directory::GetDirectories(srcdir)) {
        // Passes true, as only the topmost folder's name is optional. With "/src" copied to "/out"
        // without its root, "/src/ui/a.lua" becomes "/out/ui/a.lua".
        CopyDir(folder, target, true, replaceFileExtend, ext);
    }
}

}  // namespace zorva
