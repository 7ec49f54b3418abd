/*
 * Resolves relative paths against one storage root and reads, writes and deletes files there.
 * AppLocation::Set calls SetRoot, which has to come first, since GetPersistentFilePath throws
 * while the root is empty. Failures are handled in three ways: reads pass the IoError on, binary
 * writes log a warning and the text write stays silent. Binary writes share WriteOrWarn, which
 * also creates the missing parent folders.
 */
#include "core/files/PersistentFileUtil.h"

#include "base/Errors.h"
#include "base/TypeBuilder.h"
#include "core/PathData.h"
#include "core/codecs/MD5Util.h"
#include "core/files/AppLocation.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"
#include "core/log/ErrorTrace.h"

namespace zorva {
namespace {

using WriteFunction = void (*)(const std::string& path, ByteSpan bytes);

// Takes the File function to use, so plain and atomic writes differ only in that argument. The
// folder is created first because File's writers do not do so. Only an IoError becomes false.
// Callers build the full path before they call this, so an unset root still throws out of them.
bool WriteOrWarn(WriteFunction write, const std::string& path, ByteSpan bytes, const char* warning) {
    try {
        Directory::CreateParentOf(path);
        write(path, bytes);
        return true;
    } catch (const IoError& error) {
        ConsoleLog::LogWarning(warning + std::string(error.what()));
        return false;
    }
}

}  // namespace

// These are empty until SetRoot runs. They have no lock, and rely on being filled before other
// threads start.
std::string PersistentFileUtil::PERSISTENT_ASSETS_PATH;
std::string PersistentFileUtil::DYNAMIC_DOWN_PATH;
std::string PersistentFileUtil::COMPRESS_PATH;
std::string PersistentFileUtil::UN_COMPRESS_PATH;
std::string PersistentFileUtil::CSDLL_PATH;

void PersistentFileUtil::Describe(TypeBuilder<PersistentFileUtil>& type) {
    type.Constructor<>()
        .StaticField("PERSISTENT_ASSETS_PATH", &PERSISTENT_ASSETS_PATH)
        .StaticField("DYNAMIC_DOWN_PATH", &DYNAMIC_DOWN_PATH)
        .StaticMethod("InitPersistentPath", &InitPersistentPath)
        .StaticMethod("InitDirectory", &InitDirectory)
        .StaticMethod("GetPersistentFilePath", &GetPersistentFilePath)
        .StaticMethod("GetPersistentWWWFilePath", &GetPersistentWWWFilePath)
        .StaticMethod("IsExistFile", &IsExistFile)
        .StaticMethod("DeleteFile", &DeleteFile)
        .StaticMethod("ReadFile", &ReadFile)
        .StaticMethod("ReadFileByte", &ReadFileByte)
        .StaticMethod("WriteFileStream", &WriteFileStream)
        .StaticMethod("CleanUTF8Bom", &CleanUTF8Bom)
        .StaticMethod("GetFileMD5", &GetFileMD5)
        .StaticMethod("WriteFile", Overload<std::string_view, ByteSpan>(&WriteFile))
        .StaticMethod("WriteFile", Overload<std::string_view, std::string_view>(&WriteFile));
}

void PersistentFileUtil::SetRoot(const std::string& root) {
    // Has to be assigned first, as the lines below read it through GetPersistentFilePath. An empty
    // root therefore throws at the next line and leaves the derived paths as they were.
    PERSISTENT_ASSETS_PATH = root;
    COMPRESS_PATH = GetPersistentFilePath(PathData::URL_COMPRESS_ASSET);
    UN_COMPRESS_PATH = GetPersistentFilePath(PathData::URL_UNCOMPRESS_ASSET);
    DYNAMIC_DOWN_PATH = GetPersistentFilePath(PathData::URL_DYNAMIC_DOWN_ASSET);
    CSDLL_PATH = GetPersistentFilePath(PathData::URL_CSDLL_ASSET);
}

void PersistentFileUtil::InitDirectory() {
    // DYNAMIC_DOWN_PATH is not among them; a binary write below it creates the folders that it
    // needs.
    for (const std::string& folder : {COMPRESS_PATH, UN_COMPRESS_PATH, CSDLL_PATH}) Directory::Create(folder);
}

std::string PersistentFileUtil::GetPersistentFilePath(std::string_view filePath) {
    // Joined to an empty root, a relative path would name something at the top of the file system.
    if (PERSISTENT_ASSETS_PATH.empty()) throw IoError("The persistent storage folder is not set");
    // Adds the slash itself: the root "/data" and "a/b.txt" give "/data/a/b.txt".
    return PERSISTENT_ASSETS_PATH + "/" + std::string(filePath);
}

std::string PersistentFileUtil::GetPersistentWWWFilePath(std::string_view filePath) {
    const bool isDesktop = AppLocation::Current().platform == PlatformGroup::Desktop;
    std::string url = (isDesktop ? "file:///" : "file://") + GetPersistentFilePath(filePath);
    ConsoleLog::Log("持久化路径：" + url);
    return url;
}

bool PersistentFileUtil::IsExistFile(std::string_view filePath) {
    return File::Exists(GetPersistentFilePath(filePath));
}

void PersistentFileUtil::DeleteFile(std::string_view filePath) {
    try {
        // Built inside the try block, so that an unset root is logged here too instead of being
        // thrown.
        const std::string path = GetPersistentFilePath(filePath);
        // A folder goes with all its content, and a path that does not exist is no failure.
        Directory::Exists(path) ? Directory::Delete(path) : File::Delete(path);
    } catch (const IoError& error) {
        ConsoleLog::Log("可读写目录删除文件异常：" + std::string(error.what()));
        ConsoleLog::Log(ErrorTrace(error));
    }
}

std::string PersistentFileUtil::ReadFile(std::string_view filePath) {
    return File::ReadAllText(GetPersistentFilePath(filePath));
}

ByteArray PersistentFileUtil::ReadFileByte(std::string_view filePath) {
    return File::ReadAllBytes(GetPersistentFilePath(filePath));
}

void PersistentFileUtil::WriteFileStream(std::string_view filePath, ByteSpan bytes, int32_t startIndex, int32_t len) {
    constexpr char warning[] = "WriteFileStream error: ";
    // Adds in 64 bits, since a start of 2147483647 and a length of 1 would overflow 32. Of 10
    // bytes, start 8 with length 2 passes, and length 3 is refused before the file is touched.
    // Start 10 with length 0 passes and writes an empty file.
    if (startIndex < 0 || len < 0 || int64_t{startIndex} + len > std::ssize(bytes)) {
        ConsoleLog::LogWarning(warning + std::string("The range lies outside the bytes"));
        return;
    }
    WriteOrWarn(File::WriteAllBytes, GetPersistentFilePath(filePath), bytes.subspan(startIndex, len), warning);
}

bool PersistentFileUtil::WriteFile(std::string_view filePath, ByteSpan fileData) {
    return WriteOrWarn(File::WriteAllBytes, GetPersistentFilePath(filePath), fileData, "writeFile error: ");
}

bool PersistentFileUtil::WriteFileAtomically(std::string_view filePath, ByteSpan fileData) {
    // Unlike WriteFile, a failure before the rename leaves the old file whole. The warning has the
    // same wording for both.
    return WriteOrWarn(File::WriteAtomically, GetPersistentFilePath(filePath), fileData, "writeFile error: ");
}

void PersistentFileUtil::WriteFile(std::string_view path, std::string_view fileData) {
    try {
        // Puts a byte-order mark in front, which ReadFile strips again. The temporary string lives
        // until the end of this statement, so the view of its bytes holds during the write. Parent
        // folders are not created here.
        File::WriteAllBytes(GetPersistentFilePath(path), AsBytes(std::string(Utf8ByteOrderMark).append(fileData)));
    } catch (const IoError&) {
        // Callers that must know use WriteFileAtomically.
    }
}

ByteArray PersistentFileUtil::CleanUTF8Bom(ByteArray bytes) {
    // Removes one mark at most, and leaves shorter or unmarked content as it is.
    if (AsText(bytes).starts_with(Utf8ByteOrderMark))
        bytes.erase(bytes.begin(), bytes.begin() + Utf8ByteOrderMark.size());
    return bytes;
}

std::string PersistentFileUtil::GetFileMD5(const std::string& path) {
    try {
        // Passes the path on as given, without joining it to the root, so callers supply a full
        // path, unlike for ReadFile.
        return MD5Util::GetMD5WithFile(path);
    } catch (const Error&) {
        return "";
    }
}

}  // namespace zorva
