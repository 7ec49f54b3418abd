#pragma once

#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/Text.h"

namespace zorva {

/// Files in the app's writable storage, by paths relative to its root. Only the reading functions throw.
class PersistentFileUtil : public Object {
public:
    static void Describe(TypeBuilder<PersistentFileUtil>& type);

    /// The root. Assigning to it does not move the folders that `SetRoot` derived from it.
    static std::string PERSISTENT_ASSETS_PATH;
    static std::string DYNAMIC_DOWN_PATH;

    static void SetRoot(const std::string& root);
    static void InitPersistentPath() { InitDirectory(); }
    /// Creates the folders of compressed downloads, unpacked bundles and code libraries.
    static void InitDirectory();

    static std::string GetPersistentFilePath(std::string_view filePath);
    static std::string GetPersistentWWWFilePath(std::string_view filePath);
    static bool IsExistFile(std::string_view filePath);
    /// A file, or a folder with all that it holds.
    static void DeleteFile(std::string_view filePath);

    static std::string ReadFile(std::string_view filePath);
    static ByteArray ReadFileByte(std::string_view filePath);

    // These create the file's folder and warn on the console when they fail.
    static void WriteFileStream(std::string_view filePath, ByteSpan bytes, int32_t startIndex, int32_t len);
    static bool WriteFile(std::string_view filePath, ByteSpan fileData);
    /// As `WriteFile`, but a failure or a kill leaves the old content in place.
    static bool WriteFileAtomically(std::string_view filePath, ByteSpan fileData);
    /// Writes a byte-order mark and the text. It creates no folder and fails silently.
    static void WriteFile(std::string_view path, std::string_view fileData);

    static ByteArray CleanUTF8Bom(ByteArray bytes);
    /// Takes a full path. Upper-case digits, or "" when the file can't be read.
    static std::string GetFileMD5(const std::string& path);

private:
    static std::string COMPRESS_PATH;
    static std::string UN_COMPRESS_PATH;
    static std::string CSDLL_PATH;
};

}  // namespace zorva
