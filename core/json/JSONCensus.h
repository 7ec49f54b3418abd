#pragma once

#include <cstddef>
#include <string_view>

namespace zorva {

/// What a JSON text holds, counted in one pass that builds nothing, so that a reader can tell what decoding the text
/// would build before it builds any of it. The count follows the brackets, quotes and separators of the text, and line
/// comments (while `JSONNode::allowLineComments` is set) and backslashes outside texts as `JSON::Parse` takes them, and
/// checks nothing else: a text that is not JSON gets a count all the same, as large as its brackets and separators make
/// it. What the parser takes beyond JSON counts too: a text without a colon in an object is a value, so is a container
/// with no separator before it, and values after the outermost container has closed are added to it.
struct JSONCensus {
    static JSONCensus Of(std::string_view text);

    /// The most that `JSON::Parse` holds at once as it reads a text of `textSize` bytes with this census: the tree, and
    /// the parser's own lists of what waits for its container, of open containers and of keys, with their growth.
    size_t TreeBytes(size_t textSize) const;

    size_t arrays = 0;
    size_t objects = 0;
    /// Values directly in arrays.
    size_t elements = 0;
    /// Values in objects, under a key or without one.
    size_t members = 0;
    /// Texts in quotes that are not keys, and the bytes between their quotes.
    size_t texts = 0;
    size_t textBytes = 0;
    /// The bytes of the keys between their quotes. Keys repeat from object to object, and a reader keeps one copy.
    size_t keyBytes = 0;

    // What only the tree's parser holds, besides its nodes.
    /// The bytes of the tokens outside quotes, which may become texts or keys.
    size_t plainBytes = 0;
    /// The most values that wait at once for their containers to close, and the deepest nesting.
    size_t mostWaiting = 0;
    size_t depth = 0;
    /// The most bytes between two separators: no token that the parser copies is longer.
    size_t longestToken = 0;
    /// The hash chains of the objects of more than 16 members.
    size_t chainBytes = 0;
    /// For each depth, the most members of one object there, added up: the parser keeps the last object's keys.
    size_t siblingKeys = 0;
    /// Values after the outermost container has closed, which go into it one by one (also counted as its elements or
    /// members), the bytes of their tokens, and the values already in it, which move as its list grows.
    size_t trailing = 0;
    size_t trailingBytes = 0;
    size_t movedValues = 0;
};

}  // namespace zorva
