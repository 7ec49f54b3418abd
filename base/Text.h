#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. UTF-16 is for code whose indices count 16-bit units. No function here fails on malformed input: a bad
// byte or a lone surrogate becomes U+FFFD.
namespace zorva {

using ByteArray = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline ByteArray ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text);
char32_t TakeCodePoint(std::u16string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
void AppendCodePoint(std::u16string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// Outside bytes as well-formed UTF-8, in a text of its exact size.
std::string ToValidUtf8(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);
/// The size of `ToValidUtf8(bytes)`, in which each bad byte takes three. It stops counting once past `limit`, so that
/// the number it then gives is only known to be larger.
size_t ValidUtf8Length(std::string_view bytes, size_t limit = SIZE_MAX);
size_t Utf16Length(std::string_view text);

/// Unicode white space.
bool IsWhiteSpace(char32_t codePoint);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);
std::string_view Trim(std::string_view text);
/// Takes the given ASCII characters off both ends.
std::string_view Trim(std::string_view text, std::string_view characters);

/// The pieces between separators, empty ones included: "" is one piece. The views point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// `message` as one record of a console log, whose reader takes a line that begins with white space or with "stack
/// traceback:" for a continuation of the record above it, and any other line for a record of its own. A line break is
/// kept where a continuation follows and written as "\n" elsewhere, so that no text inside a message, such as a name
/// that a script gave, begins a record; other control characters are written as escapes ("\r", "\x1B", "\u009B")
/// and never reach a terminal raw. Tabs stay.
std::string EscapeLogRecord(std::string_view message);
/// Replaces every occurrence, left to right. An empty `from` occurs nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Case is that of the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Lets a map with std::string keys be searched by string_view, without a copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace zorva
