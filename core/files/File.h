#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

// Plain operations on full paths. Failures throw `IoError`; the message of a full disk starts with "Disk full".
namespace zorva {

/// An open file, for content too large to hold at once.
class FileStream {
public:
    enum class Mode { Read, Replace, Append };
    /// A good size for a buffer.
    static constexpr size_t ChunkSize = 64 * 1024;

    FileStream(std::string path, Mode mode);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    /// Reads into the buffer and gives the part that was filled, which is empty at the end of the file.
    ByteSpan Read(std::span<uint8_t> buffer);
    void Write(ByteSpan bytes);
    /// Goes to that many bytes from the start.
    void Seek(int64_t position);
    /// Waits until what was written is on the disk.
    void Sync();
    int64_t Length() const;

private:
    std::string path;
    int descriptor;
};

/// Writes a file piece by piece under the temporary name of `File::WriteAtomically`, and puts it in place at `Commit`:
/// until then, and when it is dropped without that, the path keeps what it held.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(ByteSpan bytes) { file.Write(bytes); }
    /// Puts all of it on the disk, then in place.
    void Commit();

private:
    std::string path;
    std::string temporary;
    FileStream file;
    bool isCommitted = false;
};

/// Whole-file operations on a path.
struct File {
    /// What `WriteAtomically` appends to a path while it writes.
    static constexpr char UnfinishedSuffix[] = ".writing";

    /// False for a folder.
    static bool Exists(const std::string& path);
    static int64_t Length(const std::string& path);

    static ByteArray ReadAllBytes(const std::string& path);
    /// Decodes UTF-8, without a leading byte-order mark.
    static std::string ReadAllText(const std::string& path);

    // None of these creates the file's folder.
    static void WriteAllBytes(const std::string& path, ByteSpan bytes);
    static void AppendAllBytes(const std::string& path, ByteSpan bytes);
    /// Whatever happens, even a power cut, the file holds either its old content or all of the new.
    static void WriteAtomically(const std::string& path, ByteSpan bytes);
    static void Copy(const std::string& from, const std::string& to, bool overwrite);
    /// Replaces the target.
    static void Move(const std::string& from, const std::string& to);

    /// A missing file is no failure.
    static void Delete(const std::string& path);
};

/// Folder operations on a path.
struct Directory {
    static bool Exists(const std::string& path);
    /// Creates the folder and its parents, as far as they are missing.
    static void Create(const std::string& path);
    /// Creates the folder in which a file of that path would lie.
    static void CreateParentOf(const std::string& filePath);
    /// With all that it holds. A missing folder is no failure.
    static void Delete(const std::string& path);
    /// Waits until the folder's new and renamed entries are on the disk, where the file system offers that.
    static void Sync(const std::string& path);

    // The paths of a folder's own entries, sorted by name. A link counts as a file, so no walk leaves a tree by one.
    static std::vector<std::string> GetFiles(const std::string& path);
    static std::vector<std::string> GetDirectories(const std::string& path);
    /// Oldest first; entries of the same age keep their order.
    static std::vector<std::string> SortedByLastWriteTime(std::vector<std::string> paths);
};

/// The parts of a path with "/" separators. The views point into the path.
struct Path {
    /// What follows the last "/".
    static std::string_view GetFileName(std::string_view path);
    /// The file name from its last "." on; empty when it has none.
    static std::string_view GetExtension(std::string_view path);
    static std::string_view GetFileNameWithoutExtension(std::string_view path);
    /// What precedes the last "/"; empty when there is none.
    static std::string_view GetDirectoryName(std::string_view path);
};

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace zorva
