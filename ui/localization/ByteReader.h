#pragma once

#include <optional>

#include "base/OrderedMap.h"

namespace zorva {

/// Reads the lines of a language file, whose bytes must outlive it.
class ByteReader {
public:
    /// A line cut at its first comma. Nothing is trimmed or unquoted.
    struct Row {
        /// A row of one field, or with an empty key, is no entry, and the table skips it.
        bool IsEntry() const { return text && !key.empty(); }

        std::string key;
        std::optional<std::string> text;  ///< Nothing for a line without a comma.
    };

    explicit ByteReader(ByteSpan bytes) : mBuffer(AsText(bytes)) {}

    /// The next line, without the control bytes in front of it, so never an empty one.
    std::optional<std::string> ReadLine();
    std::optional<Row> ReadCSV();
    /// The remaining lines of the form "key = value".
    OrderedMap<std::string, std::string> ReadDictionary();

    /// A line of the form "key = value", trimmed; nothing for one that the form does not count.
    static std::optional<std::pair<std::string, std::string>> ReadPair(std::string_view line);
    /// Skipped in the form "key = value".
    static bool IsComment(std::string_view line) { return line.starts_with("//"); }

    /// Where the line last read stands in the file, counted from 1, as an editor counts: a line ends at a line feed, a
    /// carriage return or both.
    size_t LineNumber();

private:
    std::string_view mBuffer;
    size_t mOffset = 0;
    size_t mLineAt = 0;
    /// How far `LineNumber` has counted line ends, and how many.
    size_t mCountedTo = 0;
    size_t mLineEnds = 0;
};

}  // namespace zorva
