/*
 * Runs regular expressions through PCRE2 on UTF-16 text and returns the matches as UTF-8. A
 * Pattern shares one compiled, unchanging state among its copies, while each search makes its own
 * match data. Replace builds on Matches, which calls Match repeatedly from a moving start, and
 * ToMatch turns PCRE2's offsets into groups.
 */
#include "base/pattern/Pattern.h"

// Must precede the include, because it makes the pcre2 names stand for the 16-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <array>

#include "base/Errors.h"
#include "base/Text.h"

namespace zorva {
namespace {

constexpr uint32_t MatchLimit = 10'000'000;
constexpr uint32_t HeapLimitKiB = 64 * 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may have a null data pointer; the literal keeps null from reaching PCRE2.
PCRE2_SPTR Units(std::u16string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data());
}

std::string Describe(int errorCode) {
    std::array<char16_t, 256> message{};
    pcre2_get_error_message(errorCode, reinterpret_cast<PCRE2_UCHAR*>(message.data()), message.size());
    return ToUtf8(message.data());
}

// Without PCRE2_UTF, so that a surrogate pair is two units and a lone surrogate is no error.
Owned<pcre2_code> Compile(std::string_view source) {
    const Owned<pcre2_compile_context> context(pcre2_compile_context_create(nullptr), pcre2_compile_context_free);
    // Set explicitly, because the default newline, and with it what "." matches, depends on how
    // PCRE2 was built.
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_LF);
    const std::u16string units = ToUtf16(source);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // PCRE2_ALT_BSUX gives the \uXXXX escape.
    Owned<pcre2_code> code(
        pcre2_compile(Units(units), units.size(), PCRE2_UCP | PCRE2_ALT_BSUX, &error, &errorOffset, context.get()),
        pcre2_code_free);
    if (!code) throw FormatError("Bad pattern \"" + std::string(source) + "\": " + Describe(error));
    return code;
}

// The offsets are start and end pairs, the whole match first. For (a)|(b) on "b" they are 0 and 1,
// unset twice, then 0 and 1, so group 1 keeps its defaults with success false and group 2 holds
// "b".
PatternMatch ToMatch(pcre2_match_data& data, std::u16string_view text) {
    PatternMatch match;
    match.groups.resize(pcre2_get_ovector_count(&data));
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(&data);
    for (PatternMatch::Group& group : match.groups) {
        const PCRE2_SIZE start = *offsets++;
        const PCRE2_SIZE end = *offsets++;
        if (start == PCRE2_UNSET) continue;
        group = {true, static_cast<int>(start), static_cast<int>(end - start), ToUtf8(text.substr(start, end - start))};
    }
    return match;
}

}  // namespace

// The source is kept for ToString and messages; the code that runs comes from the equivalent.
struct Pattern::Compiled {
    Compiled(std::string_view text, std::string_view equivalent) : source(text), code(Compile(equivalent)) {
        pcre2_set_match_limit(limits.get(), MatchLimit);
        pcre2_set_heap_limit(limits.get(), HeapLimitKiB);
    }

    std::string source;
    Owned<pcre2_code> code;
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Pattern::Pattern(std::string_view source, std::string_view equivalent)
    : compiled(std::make_shared<Compiled>(source, equivalent)) {}

const std::string& Pattern::ToString() const {
    return compiled->source;
}

std::optional<PatternMatch> Pattern::Match(std::string_view text) const {
    return Match(ToUtf16(text));
}

std::optional<PatternMatch> Pattern::Match(std::u16string_view text, size_t startAt) const {
    // A start equal to the size is allowed, since an empty match may lie at the end; one beyond it
    // ends the loop in Matches.
    if (startAt > text.size()) return std::nullopt;
    const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr),
                                       pcre2_match_data_free);
    const int result =
        pcre2_match(compiled->code.get(), Units(text), text.size(), startAt, 0, data.get(), compiled->limits.get());
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    // Exceeding the match or heap limit arrives here as a negative result.
    if (result < 0) throw StateError("Pattern \"" + compiled->source + "\" gave up: " + Describe(result));
    return ToMatch(*data, text);
}

std::vector<PatternMatch> Pattern::Matches(std::string_view text) const {
    return Matches(ToUtf16(text));
}

std::vector<PatternMatch> Pattern::Matches(std::u16string_view text) const {
    std::vector<PatternMatch> matches;
    size_t next = 0;
    while (auto match = Match(text, next)) {
        // An empty match still advances by one unit, or the loop would never end. For a* on "baa"
        // the matches are empty at 0, "aa" at 1 and empty at 3; then next is 4 and the search
        // stops.
        next = match->Index() + std::max(match->Length(), 1);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const PatternMatch&) { return std::string(replacement); });
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const PatternMatch&)>& replace) const {
    const std::u16string units = ToUtf16(text);
    std::u16string result;
    size_t copied = 0;
    // Match positions count units of this same UTF-16 string, so the pieces are cut from it and
    // not from the UTF-8 text. Replacing a* by "-" in "baa" gives "-b--".
    for (const PatternMatch& match : Matches(units)) {
        result.append(units, copied, match.Index() - copied);
        result += ToUtf16(replace(match));
        copied = match.Index() + match.Length();
    }
    result.append(units, copied);
    return ToUtf8(result);
}

}  // namespace zorva
