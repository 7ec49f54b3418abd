/*
 * Looks for a reason to refuse a text as strict JSON, without building any values. The scanner
 * first goes through the whole text as UTF-8, then reads one value with a single position that
 * only moves forward. A reading method returns true with the position just after what it read, or
 * false after storing a fault, and its callers pass the false on without reading further. A
 * fault's offset becomes a line and a column only when it is stored.
 */
#include "tools/pack/StrictJson.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdint>
#include <vector>

namespace zorva {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The length of the UTF-8 sequence that starts `text`, or 0 when it is malformed.
size_t Utf8Length(std::string_view text) {
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char first = byte(0);
    if (first < 0x80) return 1;
    size_t length = 0;
    uint32_t point = 0;
    // The lead byte gives the length and the top bits of the code point. C3 A9, for instance,
    // gives 3 and then 3 << 6 | 0x29, which is U+00E9.
    if ((first & 0xE0) == 0xC0) {
        length = 2, point = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, point = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, point = first & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(index) & 0x3F);
    }
    // The least code point for each length, by which longer forms than needed are refused: C0 80
    // decodes to 0, below 0x80. Surrogates and values above U+10FFFF are refused too.
    static constexpr uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

class Scanner {
public:
    Scanner(std::string_view text, int maxDepth) : text(text), maxDepth(maxDepth) {}

    std::optional<JsonFault> Run() {
        // Checked in full before any syntax, so a bad byte late in the text is reported ahead of
        // an earlier syntax fault.
        for (size_t index = 0; index < text.size();) {
            const size_t length = Utf8Length(text.substr(index));
            if (length == 0) return FaultAt(index, "a byte that is not UTF-8");
            index += length;
        }
        // The mark is valid UTF-8, so the loop above lets it pass.
        if (text.starts_with("\xEF\xBB\xBF")) return FaultAt(0, "a byte order mark before the first value");
        SkipBlanks();
        if (!Value()) return fault;
        SkipBlanks();
        if (at < text.size()) return FaultAt(at, fmt::format("{} after the end of the first value", Describe()));
        return std::nullopt;
    }

private:
    /// Reads one value; false once a fault is found. Containers nest without recursion, so any depth is safe.
    bool Value() {
        // The opening brackets of the containers not yet closed, the innermost last. For
        // [1,{"a":[]}] it grows to [ and {, the empty list comes and goes within Scalar, and the
        // loop below then closes } and ].
        std::vector<char> open;
        while (true) {
            if (!Scalar(open)) return false;
            // Close what ends here, then go on to the next item of the innermost container.
            while (true) {
                SkipBlanks();
                // Asked before the end of the text, since a value outside any container may end
                // there.
                if (open.empty()) return true;
                if (at >= text.size()) return Fail(fmt::format("the text ends inside {}", Container(open.back())));
                const char close = open.back() == '[' ? ']' : '}';
                if (text[at] == close) {
                    ++at;
                    open.pop_back();
                    continue;
                }
                if (text[at] != ',') return Fail(fmt::format("{} where a \",\" or \"{}\" belongs", Describe(), close));
                const size_t comma = at++;
                SkipBlanks();
                // Blames the comma and not the bracket, and does so for either kind of bracket.
                if (at < text.size() && (text[at] == ']' || text[at] == '}'))
                    return FaultAt(comma, fmt::format("a comma before the closing \"{}\"", text[at])), false;
                // The key is read here, so that Scalar starts at the value in both kinds of
                // container.
                if (open.back() == '{' && !Key()) return false;
                break;
            }
        }
    }

    /// A value, or the start of a container, whose items `Value` then reads.
    bool Scalar(std::vector<char>& open) {
        while (true) {
            SkipBlanks();
            if (at >= text.size()) return Fail("the text ends where a value belongs");
            const char c = text[at];
            if (c == '[' || c == '{') {
                // With a limit of 2, [[1]] passes and the third bracket of [[[1]]] is refused.
                if (std::ssize(open) >= maxDepth)
                    return Fail(fmt::format("containers nested deeper than {}", maxDepth));
                open.push_back(c);
                ++at;
                SkipBlanks();
                const char close = c == '[' ? ']' : '}';
                // An empty container ends here, because after this point a first item or key must
                // follow.
                if (at < text.size() && text[at] == close) {
                    ++at;
                    open.pop_back();
                    return true;
                }
                if (c == '{' && !Key()) return false;
                continue;
            }
            if (c == '"') return String();
            if (c == '-' || IsDigit(c)) return Number();
            // What follows the word is left to the caller: in "truex" the x is refused as
            // something after the value.
            for (const std::string_view word : {"true", "false", "null"}) {
                if (text.substr(at).starts_with(word)) {
                    at += word.size();
                    return true;
                }
            }
            return Fail(fmt::format("{} where a value belongs", Describe()));
        }
    }

    bool Key() {
        SkipBlanks();
        if (at >= text.size()) return Fail("the text ends where a key belongs");
        if (text[at] != '"') return Fail(fmt::format("{} where a key in double quotes belongs", Describe()));
        if (!String()) return false;
        SkipBlanks();
        if (at >= text.size() || text[at] != ':') return Fail(fmt::format("{} where a \":\" belongs", Describe()));
        ++at;
        return true;
    }

    bool String() {
        const size_t start = at++;
        while (at < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            if (c == '"') {
                ++at;
                return true;
            }
            if (c < 0x20) return Fail(fmt::format("the control character U+{:04X} inside a text", c));
            if (c == '\\') {
                // A backslash at the very end leaves the loop and counts as a missing quotation
                // mark.
                if (at + 1 >= text.size()) break;
                const char escaped = text[at + 1];
                if (escaped == 'u') {
                    for (size_t index = at + 2; index < at + 6; ++index) {
                        if (index >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[index]))) {
                            return FaultAt(at, "a \\u escape without four hexadecimal digits"), false;
                        }
                    }
                    at += 6;
                    continue;
                }
                if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos)
                    return Fail(fmt::format("the unknown escape \\{}", escaped));
                at += 2;
                continue;
            }
            ++at;
        }
        // Points at the opening mark, since the end of the text would not show which one is open.
        return FaultAt(start, "a text whose closing quotation mark is missing"), false;
    }

    bool Number() {
        const size_t start = at;
        if (text[at] == '-') ++at;
        const size_t digits = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        if (at == digits) return FaultAt(start, "a \"-\" without digits"), false;
        // 0, -0 and 0.5 pass, 01 and -01 do not.
        if (text[digits] == '0' && at - digits > 1) return FaultAt(start, "a number with a leading zero"), false;
        if (at < text.size() && text[at] == '.') {
            const size_t fraction = ++at;
            while (at < text.size() && IsDigit(text[at])) ++at;
            if (at == fraction) return FaultAt(start, "a number without digits after its point"), false;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
            const size_t exponent = at;
            while (at < text.size() && IsDigit(text[at])) ++at;
            if (at == exponent) return FaultAt(start, "a number without digits in its exponent"), false;
        }
        return true;
    }

    void SkipBlanks() {
        while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) ++at;
    }

    static std::string_view Container(char open) { return open == '[' ? "a list" : "an object"; }

    /// What stands at the reading place, as a writer would name it.
    std::string Describe() const {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("//") || rest.starts_with("/*")) return "a comment";
        if (rest.starts_with('+')) return "a \"+\" sign";
        // The text is known to be UTF-8 by now, so a character of several bytes is quoted whole.
        const size_t length = std::max<size_t>(Utf8Length(rest), 1);
        return fmt::format("\"{}\"", rest.substr(0, length));
    }

    bool Fail(std::string why) {
        FaultAt(at, std::move(why));
        return false;
    }

    std::optional<JsonFault> FaultAt(size_t offset, std::string why) {
        JsonFault found{.why = std::move(why)};
        for (size_t index = 0; index < offset; ++index) {
            if (text[index] == '\n') {
                ++found.line;
                found.column = 1;
            } else {
                ++found.column;
            }
        }
        fault = found;
        return fault;
    }

    std::string_view text;
    int maxDepth;
    size_t at = 0;
    std::optional<JsonFault> fault;
};

}  // namespace

std::optional<JsonFault> FindStrictJsonFault(std::string_view text, int maxDepth) {
    return Scanner(text, maxDepth).Run();
}

}  // namespace zorva
