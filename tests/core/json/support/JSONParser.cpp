/*
 * Turns text into a node tree in a single pass without backtracking. Ordinary bytes gather in a
 * token; a colon makes the token a key, and a comma or closing bracket makes it a value of the
 * current container. The stack of open containers gives the nesting, while key, token and the
 * quoted flag carry what has been read since the last separator. Malformed input is mostly
 * accepted, and what cannot be read ends in a FormatError.
 */
#include <array>
#include <charconv>
#include <vector>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "tests/core/json/support/JSONNode.h"
#include "tests/core/json/support/JSONStorage.h"

namespace zorva::reference {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

using ByteSet = std::array<bool, 256>;

constexpr ByteSet SetOf(std::string_view bytes) {
    ByteSet set{};
    for (const char byte : bytes) set[static_cast<uint8_t>(byte)] = true;
    return set;
}

// The bytes that mean something to the parser; runs of all others are copied to the token in one piece.
constexpr ByteSet SpecialInQuotes = SetOf("\"\\\r\n\xEF");
constexpr ByteSet SpecialOutsideQuotes = SetOf("\"\\\r\n\xEF{}[]:,/ \t");

JSONNode ParseElement(const std::string& token, bool quoted) {
    // Quotes are decisive: "42" stays a string, and a quoted empty token is still a value.
    if (quoted) return JSONString(token);
    if (const auto number = TryParseDouble(token)) return JSONNumber(*number);
    if (EqualsIgnoringCase(token, "true")) return JSONBool(true);
    if (EqualsIgnoringCase(token, "false")) return JSONBool(false);
    if (EqualsIgnoringCase(token, "null")) return JSONNull::CreateOrGet();
    return JSONString(token);
}

/// One pass over one text. It has no grammar: characters gather in a token, and separators decide what the token is.
class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    JSONNode Run() {
        while (CopyUntil(SpecialOutsideQuotes)) ReadSpecial();
        // Without any container the token itself is the result. If the text ends too early, the
        // innermost open container is returned and the unfinished token is dropped.
        return current.IsAbsent() ? ParseElement(token, quoted) : current;
    }

private:
    /// Moves ordinary bytes to the token. False at the end of the text.
    bool CopyUntil(const ByteSet& special) {
        size_t length = 0;
        while (length < rest.size() && !special[static_cast<uint8_t>(rest[length])]) ++length;
        if (length > 0) token.append(rest.data(), length);
        rest.remove_prefix(length);
        return !rest.empty();
    }

    char Take() {
        const char byte = rest.front();
        rest.remove_prefix(1);
        return byte;
    }

    bool Skip(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }

    void ReadSpecial() {
        switch (const char byte = Take()) {
            case '{': return Open(JSONObject());
            case '[': return Open(JSONArray());
            case '}':
            case ']': return Close();
            case ':': return EndKey();
            case ',': return EndValue();
            case '"': return ReadQuoted();
            case '\\': return SkipCharacter();
            case '/': return ReadSlash();
            // Blanks are dropped without ending the token, so "a b" reads as "ab".
            case ' ':
            case '\t': return;
            default: return ReadDroppable(byte);
        }
    }

    /// Line breaks and byte-order marks vanish wherever they stand.
    void ReadDroppable(char byte) {
        if (byte == '\r' || byte == '\n') {
            sawLineBreak = true;
        } else if (!Skip(ByteOrderMark.substr(1))) {
            token += byte;
        }
    }

    void ReadQuoted() {
        // Stays set after the closing quote, so that "x"y becomes the string xy and "" counts as a
        // value.
        quoted = true;
        while (CopyUntil(SpecialInQuotes)) {
            const char byte = Take();
            if (byte == '"') return;
            byte == '\\' ? ReadEscape() : ReadDroppable(byte);
        }
        throw FormatError("JSON Parse: Quotation marks seems to be messed up.");
    }

    void ReadEscape() {
        if (rest.empty()) throw FormatError("JSON Parse: The text ends inside an escape");
        switch (const char byte = Take()) {
            case 'b': token += '\b'; break;
            case 'f': token += '\f'; break;
            case 'n': token += '\n'; break;
            case 'r': token += '\r'; break;
            case 't': token += '\t'; break;
            case 'u': ReadUnitEscapes(); break;
            default: token += byte;
        }
    }

    /// Takes all consecutive unit escapes together, so that the halves of a surrogate pair meet.
    void ReadUnitEscapes() {
        std::u16string units;
        do {
            uint16_t unit = 0;
            const char* digits = rest.data();
            // The size test must come first, since from_chars reads up to digits + 4. Comparing
            // the end pointer refuses shorter runs such as 12g4.
            if (rest.size() < 4 || std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4) {
                throw FormatError("JSON Parse: A \\u escape needs four hexadecimal digits");
            }
            units += static_cast<char16_t>(unit);
            rest.remove_prefix(4);
        } while (Skip("\\u"));
        token += ToUtf8(units);
    }

    void SkipCharacter() {
        // Drops the whole UTF-8 character after the backslash, its first byte here and the
        // continuation bytes below.
        if (!rest.empty()) Take();
        while (!rest.empty() && (rest.front() & 0xC0) == 0x80) Take();
    }

    void ReadSlash() {
        if (JSONNode::allowLineComments && Skip("/")) {
            const size_t lineEnd = rest.find_first_of("\r\n");
            // The line break goes with the comment and does not set sawLineBreak. Of "\r\n" only
            // the first byte goes, so the second still counts.
            rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1);
        } else {
            token += '/';
        }
    }

    void Open(JSONNode container) {
        JSONNode::CheckDepth(static_cast<int>(open.size()) + 1);
        // After the outermost container has closed, a further one simply takes its place as the result.
        if (!open.empty()) {
            ReserveLikeSibling(container);
            // The container joins its parent while still empty; both handles share the contents
            // that are filled in later.
            current.Add(key, container);
        }
        // The quoted flag is left alone here, so after "q"[1,2] the first element is the string
        // "1".
        key.clear();
        token.clear();
        // Starting over here means that a container is inline when no line break was seen since
        // the last opening bracket, even if that bracket belongs to a child.
        sawLineBreak = false;
        current = container;
        open.push_back(std::move(container));
    }

    /// The rows of a table have the same columns, so the last one tells how much room the next needs.
    void ReserveLikeSibling(const JSONNode& container) {
        auto* object = json::As<json::ObjectStorage>(container);
        // Taking the size resets it, so each closed object gives its hint to one successor at the
        // same depth.
        if (object) object->m_Dict.Reserve(std::exchange(lastObjectSize[open.size()], 0));
    }

    void Close() {
        if (open.empty()) throw FormatError("JSON Parse: Too many closing brackets");
        open.pop_back();
        // Stores a last value that no comma follows. It goes to current, which still is the
        // closing container although open has dropped it.
        EndValue();
        current.SetInline(!sawLineBreak);
        if (current.IsObject()) lastObjectSize[open.size()] = current.Count();
        // The outermost container stays current and so becomes the result.
        if (!open.empty()) current = open.back();
    }

    void EndKey() {
        // A second colon replaces the key: a:b:1 stores 1 under "b".
        key.swap(token);
        token.clear();
        quoted = false;
    }

    void EndValue() {
        // Nothing between two separators adds nothing, so [1,,2,] has two elements.
        if (!token.empty() || quoted) {
            if (current.IsAbsent()) throw FormatError("JSON Parse: A value stands outside any container");
            current.Add(key, ParseElement(token, quoted));
        }
        key.clear();
        token.clear();
        quoted = false;
    }

    std::string_view rest;
    std::vector<JSONNode> open;
    // Absent until the first container opens, then the innermost open one or, after the last has
    // closed, the result.
    JSONNode current;
    std::string token;
    std::string key;
    bool quoted = false;
    bool sawLineBreak = false;
    std::array<int, JSONNode::MaxDepth> lastObjectSize{};  ///< By depth.
};

}  // namespace

JSONNode JSONNode::Parse(std::string_view text) {
    return Parser(text).Run();
}

}  // namespace zorva::reference
