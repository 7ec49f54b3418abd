/*
 * Decodes, converts, measures, trims, splits and escapes text. Decoding goes through the two
 * TakeCodePoint overloads, which shorten the view they are given, so a loop over them ends when
 * the view is empty; encoding goes through AppendCodePoint, which replaces what can't be encoded.
 * ValidUtf8Length applies the decoder's rules without building a text, so the two have to change
 * together. Functions that return views point into the caller's text, and nothing is kept between
 * calls.
 */
#include "base/Text.h"

#include <fmt/format.h>
#include <utf8cpp/utf8/unchecked.h>

#include <algorithm>
#include <optional>

namespace zorva {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}
bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char32_t Encodable(char32_t codePoint) {
    const bool isValid = codePoint <= 0x10FFFF && !IsHighSurrogate(codePoint) && !IsLowSurrogate(codePoint);
    return isValid ? codePoint : ReplacementCharacter;
}

template <class Result, class View>
Result Transcode(View text) {
    Result result;
    // Enough for UTF-16, which never needs more units than UTF-8 has bytes. The other way one unit
    // can take three bytes, and the result grows.
    result.reserve(text.size());
    while (!text.empty()) AppendCodePoint(result, TakeCodePoint(text));
    return result;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const char* next = text.data();
    if (static_cast<uint8_t>(*next) < 0x80) {
        text.remove_prefix(1);
        return *next;
    }
    // The length is 0 for a byte that can't begin a sequence, and an empty range counts as valid,
    // hence the separate test for it below. The cut at the end of the text keeps a truncated
    // sequence from being read past it: E2 82 alone gives two replacement characters, one for each
    // byte.
    const char* end = next + std::min<size_t>(utf8::internal::sequence_length(next), text.size());
    if (end == next || !utf8::is_valid(next, end)) {
        text.remove_prefix(1);
        return ReplacementCharacter;
    }
    text.remove_prefix(end - next);
    return utf8::unchecked::next(next);
}

char32_t TakeCodePoint(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    // A high surrogate without its partner is taken alone, and the unit after it stays for the
    // next call.
    if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return Encodable(first);
    const char32_t second = text.front();
    text.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    utf8::unchecked::append(Encodable(codePoint), std::back_inserter(text));
}

void AppendCodePoint(std::u16string& text, char32_t codePoint) {
    codePoint = Encodable(codePoint);
    if (codePoint < 0x10000) return text.push_back(char16_t(codePoint));
    text.push_back(char16_t(0xD800 + ((codePoint - 0x10000) >> 10)));
    // Subtracting 0x10000 would not change the low ten bits, so only the high half needs it.
    text.push_back(char16_t(0xDC00 + (codePoint & 0x3FF)));
}

std::u16string ToUtf16(std::string_view text) {
    return Transcode<std::u16string>(text);
}

std::string ToUtf8(std::u16string_view text) {
    return Transcode<std::string>(text);
}

std::string ToValidUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    // Sized first, since the repair of a text of bad bytes is three times as large.
    std::string text;
    text.reserve(ValidUtf8Length(bytes));
    while (!bytes.empty()) AppendCodePoint(text, TakeCodePoint(bytes));
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    return utf8::is_valid(bytes.begin(), bytes.end());
}

// As TakeCodePoint reads: a sequence that is whole and valid stays as it is, and any other byte becomes U+FFFD.
size_t ValidUtf8Length(std::string_view bytes, size_t limit) {
    constexpr size_t replacementLength = 3;
    size_t length = 0;
    // The limit is tested before each character, so a length equal to it still counts on, and the
    // result passes it by four at most.
    for (const char *at = bytes.data(), *end = at + bytes.size(); at != end && length <= limit;) {
        if (static_cast<uint8_t>(*at) < 0x80) {
            ++at, ++length;
            continue;
        }
        const char* next = at + std::min<size_t>(utf8::internal::sequence_length(at), end - at);
        // The same test as in TakeCodePoint. If they differed, the size reserved in ToValidUtf8
        // would no longer be exact.
        const bool isWhole = next != at && utf8::is_valid(at, next);
        length += isWhole ? next - at : replacementLength;
        at = isWhole ? next : at + 1;
    }
    return length;
}

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    while (!text.empty()) units += TakeCodePoint(text) < 0x10000 ? 1 : 2;
    return units;
}

bool IsWhiteSpace(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimStart(std::string_view text) {
    // `rest` runs one character ahead, and `text` catches up only when that character was white
    // space. A malformed byte reads as U+FFFD, which is not, and so ends the trimming.
    for (std::string_view rest = text; !rest.empty() && IsWhiteSpace(TakeCodePoint(rest));) text = rest;
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && IsContinuation(text[start])) --start;
        std::string_view last = text.substr(start);
        // Bytes left over after decoding mean a malformed tail, which stays: in C2 A0 80 the
        // no-break space is followed by a stray byte, and cutting at `start` would drop both.
        if (!IsWhiteSpace(TakeCodePoint(last)) || !last.empty()) break;
        text = text.substr(0, start);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When `text` has no other characters, npos is cut to its size here, and npos + 1 wraps to 0
    // below, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 for ever without shortening `text`, so it yields the
    // whole text as one piece. "a,b," split at "," gives "a", "b" and "".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> views = SplitViews(text, separator);
    return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, {&separator, 1});
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses rather than texts, so that a later piece equal to the first still
        // gets its separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // What was put in is not searched again, so `to` may contain `from`: "a" to "aa" turns "aba"
    // into "aabaa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerOf(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperOf(c);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

}  // namespace zorva

namespace zorva {
namespace {

bool StartsContinuation(std::string_view rest) {
    return rest.starts_with(' ') || rest.starts_with('\t') || rest.starts_with("stack traceback:");
}

// The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
bool IsC1Control(std::string_view text, size_t index) {
    return static_cast<unsigned char>(text[index]) == 0xC2 && index + 1 < text.size() &&
           static_cast<unsigned char>(text[index + 1]) >= 0x80 && static_cast<unsigned char>(text[index + 1]) <= 0x9F;
}

/// How the byte at `index` is written, when not as itself.
std::optional<std::string> EscapeAt(std::string_view text, size_t index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    // A break at the very end has nothing after it to continue the record, so it is escaped too.
    if (byte == '\n') return StartsContinuation(text.substr(index + 1)) ? std::nullopt : std::optional("\\n");
    if (byte == '\r') return "\\r";
    if (byte == '\t' || (byte >= 0x20 && byte != 0x7F && !IsC1Control(text, index))) return std::nullopt;
    // Past the line above, C2 can only begin a C1 control, so a next byte exists. Its value equals
    // the code point: C2 9B is U+009B.
    if (byte == 0xC2) return fmt::format("\\u{:04X}", static_cast<unsigned char>(text[index + 1]));
    return fmt::format("\\x{:02X}", byte);
}

}  // namespace

std::string EscapeLogRecord(std::string_view message) {
    std::string escaped;
    escaped.reserve(message.size());
    for (size_t index = 0; index < message.size(); ++index) {
        if (const std::optional<std::string> escape = EscapeAt(message, index)) {
            escaped += *escape;
            // The escape stands for both bytes of the control, so the second is skipped.
            if (static_cast<unsigned char>(message[index]) == 0xC2) ++index;
        } else {
            escaped += message[index];
        }
    }
    return escaped;
}

}  // namespace zorva
