/*
 * Builds paths into the checkout and the build folder from two compile-time macros, and gives a
 * test a scratch folder that lives as long as its object.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/Errors.h"

namespace zorva::testing {

namespace fs = std::filesystem;

std::string SourcePath(std::string_view relative) {
    return fmt::format("{}/{}", ZORVA_SOURCE_DIR, relative);
}

std::string BuildPath(std::string_view relative) {
    return fmt::format("{}/{}", ZORVA_BUILD_DIR, relative);
}

size_t CountEntries(const char* folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

TempFolder::TempFolder() : path(fs::temp_directory_path() / "zorva-XXXXXX") {
    // mkdtemp overwrites the six X in the string's own buffer, so path holds the real name from
    // here on.
    if (!mkdtemp(path.data())) Throw<IoError>("Cannot create {}", path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code form can't throw for a failed removal, which would end the program from a
    // destructor.
    fs::remove_all(path, ignored);
}

std::string TempFolder::Path(std::string_view relative) const {
    return fmt::format("{}/{}", path, relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view content) const {
    const fs::path file = Path(relative);
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content)) Throw<IoError>("Cannot write {}", file.string());
    return file;
}

std::string TempFolder::Read(std::string_view relative) const {
    // Opened at its end, so that tellg gives the size. A missing file counts as size 0, and its
    // failed stream then fails the read below, which throws; an empty file gives an empty string.
    std::ifstream file(Path(relative), std::ios::binary | std::ios::ate);
    std::string content(file ? static_cast<size_t>(file.tellg()) : 0, '\0');
    // In one read: character by character takes minutes for a battle module under the sanitizers.
    if (!file.seekg(0).read(content.data(), std::ssize(content))) Throw<IoError>("Cannot read {}", Path(relative));
    return content;
}

bool TempFolder::Has(std::string_view relative) const {
    return fs::exists(Path(relative));
}

}  // namespace zorva::testing
