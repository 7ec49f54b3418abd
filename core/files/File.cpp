/*
 * Wraps POSIX calls and std::filesystem so that failures reach callers as IoError with the path in
 * the message. System calls go through Checked, which reads errno, and the filesystem functions
 * hand their error code to Check. The existence queries, Directory::Sync and the sorting by time
 * ignore errors instead. AtomicFileWriter builds on FileStream: it writes a temporary file, syncs
 * it and renames it over the target, in that order.
 */
#include "core/files/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "base/Errors.h"

namespace zorva {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code error, const std::string& path) {
    if (!error) return;
    // A used-up quota counts as a full disk, as the remedy is the same for the user: free some
    // space.
    const bool isFull = error.value() == ENOSPC || error.value() == EDQUOT;
    Throw<IoError>("{}. Path {}", isFull ? "Disk full" : error.message(), path);
}

/// Makes a system call, again when a signal interrupts it, and throws when it fails.
template <class Call>
auto Checked(const std::string& path, Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    // Reads errno straight after the call, before another library call can change it.
    if (result < 0) Check({errno, std::generic_category()}, path);
    return result;
}

int OpenFlags(FileStream::Mode mode) {
    if (mode == FileStream::Mode::Read) return O_CLOEXEC | O_RDONLY;
    // Replace empties the file on opening, before the first Write. With Append the system puts
    // each write at the end, whatever Seek did before.
    return O_CLOEXEC | O_WRONLY | O_CREAT | (mode == FileStream::Mode::Append ? O_APPEND : O_TRUNC);
}

std::vector<std::string> ListEntries(const std::string& path, bool folders) {
    std::vector<std::string> entries;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code vanished;
        // Does not follow links, so a link to a folder lands among the files. An entry that cannot
        // be examined is no folder either, and its error is kept apart so that it does not end the
        // listing.
        if (fs::is_directory(entry->symlink_status(vanished)) == folders) entries.push_back(entry->path());
    }
    Check(error, path);
    std::ranges::sort(entries);
    return entries;
}

}  // namespace

// The lambda reads the member path, as the parameter has been moved from. This relies on path
// being declared before descriptor in the class.
FileStream::FileStream(std::string filePath, Mode mode)
    : path(std::move(filePath)), descriptor(Checked(path, [&] { return open(path.c_str(), OpenFlags(mode), 0666); })) {}

FileStream::~FileStream() {
    close(descriptor);
}

ByteSpan FileStream::Read(std::span<uint8_t> buffer) {
    // May fill less than the buffer before the end of the file, so callers loop until the result
    // is empty. An empty buffer gives an empty result as well.
    return buffer.first(Checked(path, [&] { return read(descriptor, buffer.data(), buffer.size()); }));
}

void FileStream::Write(ByteSpan bytes) {
    while (!bytes.empty()) {
        // The system may take only part: of 100 bytes with 60 taken, the next round writes the
        // other 40.
        bytes = bytes.subspan(Checked(path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
    }
}

void FileStream::Seek(int64_t position) {
    Checked(path, [&] { return lseek(descriptor, position, SEEK_SET); });
}

void FileStream::Sync() {
    Checked(path, [&] { return fsync(descriptor); });
}

int64_t FileStream::Length() const {
    struct stat status {};
    Checked(path, [&] { return fstat(descriptor, &status); });
    return status.st_size;
}

bool File::Exists(const std::string& path) {
    struct stat status {};
    // Follows links: a link to a folder and a broken link both give false, though GetFiles lists
    // them.
    return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

int64_t File::Length(const std::string& path) {
    return FileStream(path, FileStream::Mode::Read).Length();
}

ByteArray File::ReadAllBytes(const std::string& path) {
    FileStream file(path, FileStream::Mode::Read);
    ByteArray bytes(file.Length() + 1);  // The spare byte lets the read that finds the end go without growing.
    size_t filled = 0;
    while (const size_t count = file.Read(std::span(bytes).subspan(filled)).size()) {
        filled += count;
        // A full buffer must grow before the next read, which would otherwise get an empty span
        // and look like the end. A file of 10 bytes starts with 11 and never grows; if it gains
        // bytes meanwhile and fills all 11, the buffer becomes 22.
        if (filled == bytes.size()) bytes.resize(2 * filled);
    }
    bytes.resize(filled);
    return bytes;
}

std::string File::ReadAllText(const std::string& path) {
    const ByteArray bytes = ReadAllBytes(path);
    const std::string_view text = AsText(bytes);
    return ToValidUtf8(text.substr(text.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0));
}

void File::WriteAllBytes(const std::string& path, ByteSpan bytes) {
    // The old content is gone once the file is open, so a failed write leaves a partial file.
    // WriteAtomically avoids that.
    FileStream(path, FileStream::Mode::Replace).Write(bytes);
}

void File::AppendAllBytes(const std::string& path, ByteSpan bytes) {
    FileStream(path, FileStream::Mode::Append).Write(bytes);
}

// A fixed name, so that what a killed process leaves behind is reused instead of piling up.
AtomicFileWriter::AtomicFileWriter(const std::string& path)
    : path(path), temporary(path + File::UnfinishedSuffix), file(temporary, FileStream::Mode::Replace) {}

AtomicFileWriter::~AtomicFileWriter() {
    // Calls unlink directly, since File::Delete can throw and a destructor must not.
    if (!isCommitted) unlink(temporary.c_str());
}

void AtomicFileWriter::Commit() {
    // Without the sync first, the rename could reach the disk before the data, and a power cut
    // could leave an incomplete file under the final name. The flag is set last, so that a failed
    // sync or move still removes the temporary file.
    file.Sync();
    File::Move(temporary, path);
    isCommitted = true;
}

void File::WriteAtomically(const std::string& path, ByteSpan bytes) {
    AtomicFileWriter file(path);
    file.Write(bytes);
    file.Commit();
}

void File::Copy(const std::string& from, const std::string& to, bool overwrite) {
    std::error_code error;
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    Check(error, from + " or " + to);
}

void File::Move(const std::string& from, const std::string& to) {
    // Rename swaps the target in one step but works only within one file system, which is why the
    // temporary file lies beside its target.
    Checked(to, [&] { return rename(from.c_str(), to.c_str()); });
}

void File::Delete(const std::string& path) {
    Checked(path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

bool Directory::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Directory::Create(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, path);
}

void Directory::CreateParentOf(const std::string& filePath) {
    const std::string parent(Path::GetDirectoryName(filePath));
    // A bare name such as "a.txt" has no parent part, and there is nothing to create.
    if (!parent.empty()) Create(parent);
}

void Directory::Delete(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, path);
}

void Directory::Sync(const std::string& path) {
    const int descriptor = open(path.c_str(), O_CLOEXEC | O_RDONLY | O_DIRECTORY);
    // Best effort: a folder that cannot be opened or synced is passed over without an error.
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::vector<std::string> Directory::GetFiles(const std::string& path) {
    return ListEntries(path, false);
}

std::vector<std::string> Directory::GetDirectories(const std::string& path) {
    return ListEntries(path, true);
}

std::vector<std::string> Directory::SortedByLastWriteTime(std::vector<std::string> paths) {
    std::vector<std::pair<fs::file_time_type, std::string>> dated;
    std::error_code ignored;  // An entry that has vanished counts as the oldest.
    // The path is still intact when its time is read: std::move is only a cast, and the string is
    // moved inside emplace_back, after both arguments are evaluated. Reading each time once also
    // keeps the order consistent if files change during the sort.
    for (std::string& path : paths) dated.emplace_back(fs::last_write_time(path, ignored), std::move(path));
    std::ranges::stable_sort(dated, {}, [](const auto& entry) { return entry.first; });
    std::ranges::transform(dated, paths.begin(), [](auto& entry) { return std::move(entry.second); });
    return paths;
}

std::string_view Path::GetFileName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view Path::GetExtension(std::string_view path) {
    const std::string_view name = GetFileName(path);
    // Without a dot, min turns npos into the name's size, which gives an empty view instead of an
    // exception. A name such as ".nomedia" is all extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view Path::GetFileNameWithoutExtension(std::string_view path) {
    const std::string_view name = GetFileName(path);
    return name.substr(0, name.rfind('.'));
}

std::string_view Path::GetDirectoryName(std::string_view path) {
    const size_t slash = path.rfind('/');
    // "/a/b" gives "/a", while both "/a" and "a" give an empty view.
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

}  // namespace zorva
