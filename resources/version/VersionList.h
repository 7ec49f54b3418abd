#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"

// The records of "Version.txt" and "PackageVersion.txt" as they are stored. Reading matches fields by name, and throws
// FormatError for a text that is not whole, well-formed JSON of that shape.
namespace zorva {

/// One bundle's record: where it lies, its file and its digests.
struct GameVersionABVO {
    static void Describe(TypeBuilder<GameVersionABVO>& type);

    /// The bundle's resource path, and the key of the record.
    std::string pathName;
    /// The bundle's file name.
    std::string guidName;
    std::string abHash;
    /// Of the plain bytes, in upper case.
    std::string md5;
    int32_t size = 0;
    /// Fetched on demand, not by the hot update.
    bool dynamic = false;
};

/// A plain file, whose `pathName` is also its file name.
struct GameVersionNotABVO {
    static void Describe(TypeBuilder<GameVersionNotABVO>& type);

    std::string pathName;
    std::string md5;
    int32_t size = 0;
    bool dynamic = false;
};

/// A version list. An entry is missing where the text had a null.
class Serialization : public Object {
public:
    using ABList = std::vector<std::optional<GameVersionABVO>>;
    using NotABList = std::vector<std::optional<GameVersionNotABVO>>;

    static void Describe(TypeBuilder<Serialization>& type);
    static Serialization Parse(std::string_view text);

    /// What reading an honest list holds, for each byte of its text, at most: from 16 MiB of text on, plain files of
    /// short names count 8, bundles of short paths 7 and of long ones 6.5 (12 at a megabyte), while a list of other
    /// things counts 22 and more (76 for empty arrays, of which a list of 250 MiB once built 7 GB). A shorter list
    /// counts more for each byte, as any parse holds some hundreds of kilobytes.
    static constexpr size_t ReadingBytesPerTextByte = 16;
    /// The most that reading a list of this text holds at once, counted before anything is built: the parse, then the
    /// tree with the entries read from it, then the entries with the version maps made of them.
    static size_t ReadingBytes(std::string_view text);
    /// What an honest list of so many bytes holds at most, and eight megabytes for any short list, of whatever shape:
    /// an honest list of plain files of some 500 KB counts up to 7.1 MB, as the thread that parsed it keeps a few
    /// chunks of its tree while the maps are made.
    static size_t MaxReadingBytes(size_t textSize) {
        return std::max(ReadingBytesPerTextByte * textSize, size_t{8} << 20);
    }

    Serialization() = default;
    Serialization(ABList bundles, NotABList files) : abList(std::move(bundles)), notABList(std::move(files)) {}

    const ABList& ToABList() const { return abList; }
    const NotABList& ToNotABList() const { return notABList; }
    std::string ToJson() const;

    ABList abList;
    NotABList notABList;
    /// False when the text had no such array, which is not the same as an empty one.
    bool hasABList = true;
};

/// The bundles that have been unpacked.
struct PackageDecompress {
    static PackageDecompress Parse(std::string_view text);
    std::string ToJson() const;

    Serialization::ABList data;
};

// These log why a list could not be read, and store the log at once.
void WarnOfUnreadableList(std::string_view reader, const std::exception& error);
void WarnOfNullEntry(std::string_view reader, std::string_view json);

}  // namespace zorva
