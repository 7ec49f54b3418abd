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
    /// What of that the tree holds once the parse has ended: its nodes, lists, texts and keys, without the parser's
    /// own lists, which are gone by then.
    size_t KeptTreeBytes(size_t textSize) const;
    /// What of that the thread that parsed keeps once the tree is gone, for its next parse.
    size_t CachedTreeBytes(size_t textSize) const;
    /// What the tree's nodes, lists, texts and keys take in the document's chunks.
    size_t InBlocks() const;

    /// The census counts a text only up to a container this deep, and says it was cut there: the tree's parser stops
    /// at JSONNode::MaxDepth, and cjson at 1000 unless a script raises its limit, so that a reader refuses what nests
    /// deeper. So counting a text holds a few tens of kilobytes at most, however deep it nests.
    static constexpr size_t DeepestRead = 1000;
    /// A token of at least this many bytes may become a text too long to lie in its string.
    static constexpr size_t LongToken = 16;
    /// The shortest unquoted token that, read as a number, may be written back as a text of LongToken characters or
    /// more: -1e14 becomes -100000000000000.
    static constexpr size_t WideNumber = 5;
    /// How many keys of the last object at each depth the count compares with those of the next, and down to which
    /// depth, so that what it keeps of them stays within 64 KiB.
    static constexpr size_t RememberedKeys = 256, RememberedDepth = 8;

    /// The text nests deeper than DeepestRead, and what follows there is not counted.
    bool isCut = false;
    size_t arrays = 0;
    size_t objects = 0;
    /// The containers that hold a value or more.
    size_t filled = 0;
    /// Values directly in arrays.
    size_t elements = 0;
    /// Values in objects, under a key or without one.
    size_t members = 0;
    /// Texts in quotes that are not keys, and the bytes between their quotes.
    size_t texts = 0;
    size_t textBytes = 0;
    /// The bytes of the keys between their quotes. Keys repeat from object to object, and a reader keeps one copy.
    size_t keyBytes = 0;
    /// The members whose key may be new to such a reader: all but those whose key is the one at the same place in the
    /// object before at the same depth, as in a list of records, up to RememberedKeys keys of an object and
    /// RememberedDepth deep.
    size_t newKeys = 0;
    /// The tokens of LongToken bytes and more, and their bytes, and the unquoted tokens of WideNumber bytes or more
    /// that are shorter. A token is what the parser gathers between two separators for a key or a value, counted as the
    /// bytes in quotes and those outside quotes but white space, which is never less than the token.
    size_t longTokens = 0;
    size_t longTokenBytes = 0;
    size_t wideNumbers = 0;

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
