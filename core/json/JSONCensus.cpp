#include "core/json/JSONCensus.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/json/JSONStorage.h"

namespace zorva {
namespace {

constexpr uint8_t IsObject = 1;
constexpr uint8_t HasValue = 2;  ///< A value has begun since the container opened or since its last separator.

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

size_t JSONCensus::TreeBytes(size_t textSize) const {
    using namespace json;
    // A value waits for its container as an item of 32 bytes in a list that grows to twice what it holds. An object's
    // member also has a slot and, in a large object, a bucket and a link. A text is copied and aligned to 8 bytes.
    constexpr size_t waiting = 2 * 32, value = sizeof(StringStorage) + waiting, slot = sizeof(Members::Slot) + 8;
    const size_t values = elements + members;
    return textSize / 8 + arrays * sizeof(ArrayStorage) + objects * sizeof(ObjectStorage) + values * value +
           elements * sizeof(Storage*) + members * slot + textBytes + keyBytes + texts * 8 + members * 8;
}

JSONCensus JSONCensus::Of(std::string_view text) {
    JSONCensus census;
    std::vector<uint8_t> open;
    bool expectsKey = false;
    const auto beginValue = [&] {
        if (open.empty() || (open.back() & HasValue)) return;
        open.back() |= HasValue;
        ++((open.back() & IsObject) ? census.members : census.elements);
    };
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        switch (const char byte = *at++) {
            case ' ':
            case '\t':
            case '\r':
            case '\n': break;
            case '"': {
                const char* quote = ClosingQuote(at, end);
                const auto length = static_cast<size_t>(quote - at);
                at = quote == end ? end : quote + 1;
                if (expectsKey) {
                    census.keyBytes += length;
                } else {
                    beginValue();
                    ++census.texts;
                    census.textBytes += length;
                }
                break;
            }
            case '{':
            case '[':
                beginValue();
                open.push_back(byte == '{' ? IsObject : 0);
                ++(byte == '{' ? census.objects : census.arrays);
                expectsKey = byte == '{';
                break;
            case '}':
            case ']':
                if (!open.empty()) open.pop_back();
                expectsKey = false;
                break;
            case ':': expectsKey = false; break;
            // As the tree's parser reads them: a line comment is skipped, and a backslash takes the byte after it.
            case '/':
                if (at < end && *at == '/') {
                    const size_t lineEnd = std::string_view(at, end - at).find_first_of("\r\n");
                    at = lineEnd == std::string_view::npos ? end : at + lineEnd + 1;
                }
                break;
            case '\\':
                if (at < end) ++at;
                break;
            case ',':
                if (!open.empty()) {
                    open.back() &= ~HasValue;
                    expectsKey = open.back() & IsObject;
                }
                break;
            default:
                beginValue();
                while (at < end && !EndsToken(*at)) ++at;
        }
    }
    return census;
}

}  // namespace zorva
