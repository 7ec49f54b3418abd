#pragma once

#include <optional>

#include "base/OrderedMap.h"

namespace zorva {

/// Reads the lines of a language file, whose bytes must outlive it.
class ByteReader {
public:
    /// A line cut at its first comma. Nothing is trimmed or unquoted.
    struct Row {
        std::string key;
        std::optional<std::string> text;  ///< Nothing for a line without a comma.
    };

    explicit ByteReader(ByteSpan bytes) : mBuffer(AsText(bytes)) {}

    /// The next line, without the control bytes in front of it, so never an empty one.
    std::optional<std::string> ReadLine();
    std::optional<Row> ReadCSV();
    /// The remaining lines of the form "key = value".
    OrderedMap<std::string, std::string> ReadDictionary();

private:
    std::string_view mBuffer;
    size_t mOffset = 0;
};

}  // namespace zorva
