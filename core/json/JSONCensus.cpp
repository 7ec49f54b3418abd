#include "core/json/JSONCensus.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/json/JSONNode.h"
#include "core/json/JSONStorage.h"

namespace zorva {
namespace {

bool EndsToken(char byte) {
    switch (byte) {
        case ',':
        case ':':
        case ']':
        case '}':
        case '[':
        case '{':
        case '"':
        case '\\':
        case '/':
        case ' ':
        case '\t':
        case '\r':
        case '\n': return true;
        default: return false;
    }
}

/// Keys are short: comparing them here is faster than calling the C library to.
bool AreSame(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.size() > 16) return a == b;
    for (size_t at = 0; at < a.size(); ++at) {
        if (a[at] != b[at]) return false;
    }
    return true;
}

/// The quote that closes a text which begins at `from`, or the end of the text.
const char* ClosingQuote(const char* from, const char* end) {
    for (const char* at = from;;) {
        const auto* quote = static_cast<const char*>(std::memchr(at, '"', end - at));
        if (!quote) return end;
        const char* escapes = quote;
        while (escapes > from && escapes[-1] == '\\') --escapes;
        if ((quote - escapes) % 2 == 0) return quote;
        at = quote + 1;
    }
}

}  // namespace

size_t JSONCensus::InBlocks() const {
    using namespace json;
    // The nodes (none larger than a text's), the lists of the containers, and the copies of the texts and keys, each
    // aligned to 8 bytes. The values after the outermost container lie on the heap instead.
    return arrays * sizeof(ArrayStorage) + objects * sizeof(ObjectStorage) +
           (elements + members - trailing) * (sizeof(StringStorage) + 8) + elements * sizeof(Storage*) +
           members * sizeof(Members::Slot) + textBytes + keyBytes + plainBytes;
}

size_t JSONCensus::KeptTreeBytes(size_t textSize) const {
    using namespace json;
    const size_t inBlocks = InBlocks();
    // Chunks leave less than a shared list's room unused, and the heads of the lists with a chunk of their own are
    // fewer still: one in 64 for both. The first chunk is four times the text, and the last may be empty but for a
    // node.
    const size_t firstChunk = std::min(4 * textSize + 256, Blocks::LargestBlock);
    const size_t blocks = inBlocks + inBlocks / 64 + firstChunk + std::min(2 * inBlocks, Blocks::LargestBlock) + 8192;
    // A value after the outermost container lies on the heap: its node with its allocator's head, its text's head, and
    // its place in the container's list, which grows by doubling, and for an object the slot and the chains.
    const size_t afterwards = trailing * 168 + movedValues * 104 + trailingBytes;
    return blocks + chainBytes + afterwards;
}

size_t JSONCensus::CachedTreeBytes(size_t textSize) const {
    // Only chunks of the largest size are kept. The tree fills each before it takes the next, but for less than one in
    // 64, and the last may be all but empty.
    using json::Blocks;
    const size_t filled = (InBlocks() + InBlocks() / 64) / Blocks::LargestBlock + 2;
    const size_t chunks =
        std::min({filled, KeptTreeBytes(textSize) / Blocks::LargestBlock, size_t{Blocks::CachedChunks}});
    return chunks * Blocks::LargestBlock;
}

size_t JSONCensus::TreeBytes(size_t textSize) const {
    // Beside the tree, while the parser runs: its list of what waits, which doubles as it grows, so that at a
    // doubling it holds three times 32 bytes for each; its open containers and the keys of the last object at each
    // depth, which grow alike; its table of keys; the two tokens, each twice as long as a copied token at most and one
    // of them growing, and the units of a run of escapes with their UTF-8.
    const size_t parser = 96 * mostWaiting + 144 * depth + 48 * siblingKeys +
                          (objects ? 36 * std::clamp<size_t>(4 * members, 64, 2048) : 0) + 8 * longestToken + 1024;
    return KeptTreeBytes(textSize) + parser;
}

JSONCensus JSONCensus::Of(std::string_view text) {
    JSONCensus census;
    struct Open {
        bool isObject;
        /// A value has begun since the container opened, since its last separator or since its last container.
        bool hasValue;
        size_t values;
    };
    // Most texts nest a few levels deep, and their objects have a few dozen keys: room for those is taken at once.
    std::vector<Open> open;
    open.reserve(16);
    std::vector<size_t> mostMembers;  // Of one object, by depth.
    // The keys of the object open at each depth, and of the last that closed there, as far as they are remembered. A
    // key of more than one text in quotes is none that a later one can repeat.
    std::array<std::vector<std::string_view>, RememberedDepth> keys, lastKeys;
    std::string_view pendingKey;
    size_t waiting = 0;
    bool expectsKey = false;
    // A quote since the last separator: the parser adds the token then, even an empty one.
    bool quoted = false;
    // A text in quotes where a key goes, which only a colon makes a key: else it is a value under the empty key.
    bool keyPending = false;
    size_t pendingBytes = 0;
    // Once the outermost container has closed, the values after it go into it.
    bool hasClosed = false;
    bool closedIsObject = false;
    bool closedHasValue = false;
    bool closedHasMoved = false;
    size_t closedValues = 0;

    // A value that the parser adds to the innermost open container.
    const auto addValue = [&] {
        Open& last = open.back();
        ++last.values;
        ++(last.isObject ? census.members : census.elements);
        census.mostWaiting = std::max(census.mostWaiting, ++waiting);
    };
    const auto beginValue = [&] {
        if (open.empty()) {
            if (!hasClosed || closedHasValue) return;
            closedHasValue = true;
            ++census.trailing;
            ++(closedIsObject ? census.members : census.elements);
            if (!std::exchange(closedHasMoved, true)) {
                census.movedValues += closedValues;
                if (!closedValues) ++census.filled;
            }
            return;
        }
        if (!std::exchange(open.back().hasValue, true)) addValue();
    };
    const auto beginText = [&](size_t length) {
        beginValue();
        ++census.texts;
        census.textBytes += length;
    };
    const auto settleKey = [&] {
        if (std::exchange(keyPending, false)) beginText(pendingBytes);
        pendingBytes = 0;
    };
    // A key is new unless the object before at this depth had it at the same place.
    const auto countKey = [&](std::string_view key) {
        const size_t depth = open.size() - 1;  // A key is only pending in an open object.
        if (depth >= RememberedDepth || keys[depth].size() >= RememberedKeys) {
            ++census.newKeys;
            return;
        }
        std::vector<std::string_view>& seen = keys[depth];
        if (seen.capacity() == 0) seen.reserve(32);
        const std::vector<std::string_view>& last = lastKeys[depth];
        const size_t place = seen.size();
        if (!key.data() || place >= last.size() || !last[place].data() || !AreSame(last[place], key)) ++census.newKeys;
        seen.push_back(key);
    };
    const char* at = text.data();
    const char* end = at + text.size();
    const char* tokenStart = at;
    // What the parser gathers of the token at most, and whether any of it lay outside quotes.
    size_t tokenBytes = 0;
    bool isPlain = false;
    const auto countToken = [&] {
        if (tokenBytes >= LongToken) {
            ++census.longTokens;
            census.longTokenBytes += tokenBytes;
        } else if (isPlain && tokenBytes >= WideNumber) {
            ++census.wideNumbers;
        }
        tokenBytes = 0;
        isPlain = false;
    };
    // Where a token ends: the longest so far, and after the outermost container, what it copies.
    const auto endToken = [&] {
        const auto length = static_cast<size_t>(at - 1 - tokenStart);
        census.longestToken = std::max(census.longestToken, length);
        if (open.empty() && hasClosed) census.trailingBytes += length;
        tokenStart = at;
        countToken();
    };
    while (at < end) {
        switch (const char byte = *at++) {
            case ' ':
            case '\t':
            case '\r':
            case '\n': break;
            case '"': {
                quoted = true;
                const char* quote = ClosingQuote(at, end);
                const auto length = static_cast<size_t>(quote - at);
                tokenBytes += length;
                const std::string_view inQuotes(at, length);
                at = quote == end ? end : quote + 1;
                if (expectsKey) {
                    pendingKey = keyPending ? std::string_view() : inQuotes;
                    keyPending = true;
                    pendingBytes += length;
                } else {
                    beginText(length);
                }
                break;
            }
            case '{':
            case '[': {
                // Neither decoder reads past this depth, so the rest of the text is not counted, nor held.
                if (open.size() == DeepestRead) {
                    census.isCut = true;
                    end = at - 1;
                    break;
                }
                endToken();
                // A container after the outermost one takes its place. One inside is a further value of its parent,
                // with or without a separator before it, or else takes the place of the token before it, which the
                // parser drops; what follows it is a value again.
                if (!open.empty() && !std::exchange(open.back().hasValue, false)) addValue();
                keyPending = false;
                pendingBytes = 0;
                const bool isObject = byte == '{';
                open.push_back({isObject, false, 0});
                census.depth = std::max(census.depth, open.size());
                if (isObject && open.size() <= RememberedDepth) keys[open.size() - 1].clear();
                ++(isObject ? census.objects : census.arrays);
                // A quote before the bracket is still pending, and gives the new container a text.
                if (quoted) beginText(0);
                expectsKey = isObject;
                break;
            }
            case '}':
            case ']':
                endToken();
                settleKey();
                if (!open.empty()) {
                    const Open closing = open.back();
                    open.pop_back();
                    waiting -= closing.values;
                    if (closing.values) ++census.filled;
                    if (closing.isObject) {
                        if (closing.values > 16) census.chainBytes += 8 * std::bit_ceil(closing.values);
                        if (mostMembers.size() <= open.size()) mostMembers.resize(open.size() + 1);
                        mostMembers[open.size()] = std::max(mostMembers[open.size()], closing.values);
                        if (open.size() < RememberedDepth) std::swap(keys[open.size()], lastKeys[open.size()]);
                    }
                    if (open.empty()) {
                        hasClosed = true;
                        closedIsObject = closing.isObject;
                        closedValues = closing.values;
                        closedHasValue = closedHasMoved = false;
                    }
                }
                expectsKey = quoted = false;
                break;
            case ':':
                endToken();
                if (std::exchange(keyPending, false)) {
                    census.keyBytes += pendingBytes;
                    countKey(pendingKey);
                }
                pendingBytes = 0;
                expectsKey = quoted = false;
                break;
            case ',':
                endToken();
                settleKey();
                if (open.empty()) {
                    closedHasValue = false;
                } else {
                    open.back().hasValue = false;
                    expectsKey = open.back().isObject;
                }
                quoted = false;
                break;
            // As the tree's parser reads them: a backslash takes the byte after it, and a line comment is skipped.
            case '\\':
                if (at < end) ++at;
                break;
            case '/':
                if (JSONNode::allowLineComments && at < end && *at == '/') {
                    const size_t lineEnd = std::string_view(at, end - at).find_first_of("\r\n");
                    at = lineEnd == std::string_view::npos ? end : at + lineEnd + 1;
                    break;
                }
                [[fallthrough]];  // Else the slash is a byte of a token.
            default: {
                beginValue();
                const char* from = at - 1;
                while (at < end && !EndsToken(*at)) ++at;
                census.plainBytes += static_cast<size_t>(at - from);
                tokenBytes += static_cast<size_t>(at - from);
                isPlain = true;
            }
        }
    }
    census.longestToken = std::max(census.longestToken, static_cast<size_t>(end - tokenStart));
    countToken();
    // Containers left open hold their values too.
    if (mostMembers.size() < open.size()) mostMembers.resize(open.size());
    for (size_t depth = 0; depth < open.size(); ++depth) {
        if (open[depth].values) ++census.filled;
        if (open[depth].isObject) mostMembers[depth] = std::max(mostMembers[depth], open[depth].values);
    }
    for (const size_t most : mostMembers) census.siblingKeys += most;
    return census;
}

}  // namespace zorva
