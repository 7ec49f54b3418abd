#pragma once

#include <cstddef>
#include <string_view>

namespace zorva {

/// What a JSON text holds, counted in one pass that builds nothing, so that a reader can tell what decoding the text
/// would build before it builds any of it. The count follows the brackets, quotes and separators of the text, and line
/// comments and backslashes outside texts as `JSON::Parse` takes them, and checks nothing else: a text that is not JSON
/// gets a count all the same, as large as its brackets and separators make it.
struct JSONCensus {
    static JSONCensus Of(std::string_view text);

    /// The most that `JSON::Parse` builds of a text of `textSize` bytes with this census, the parser's own lists of
    /// what waits for its container included.
    size_t TreeBytes(size_t textSize) const;

    size_t arrays = 0;
    size_t objects = 0;
    /// Values directly in arrays.
    size_t elements = 0;
    /// Values under keys in objects.
    size_t members = 0;
    /// Texts in quotes that are not keys, and the bytes between their quotes.
    size_t texts = 0;
    size_t textBytes = 0;
    /// The bytes of the keys between their quotes. Keys repeat from object to object, and a reader keeps one copy.
    size_t keyBytes = 0;
};

}  // namespace zorva
