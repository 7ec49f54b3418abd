#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// One occurrence of a pattern. Positions and lengths count UTF-16 units; texts are UTF-8.
struct PatternMatch {
    struct Group {
        bool success = false;
        int index = 0;
        int length = 0;
        std::string value;
    };

    int Index() const { return groups.front().index; }
    int Length() const { return groups.front().length; }
    const std::string& Text() const { return groups.front().value; }
    /// The text of a capture; empty when it took no part in the match or the pattern has no such group.
    std::string_view operator[](size_t group) const {
        return group < groups.size() ? std::string_view(groups[group].value) : std::string_view();
    }

    std::vector<Group> groups;  ///< The whole match, then the captures.
};

/// A compiled regular expression. It works on UTF-16 units, knows Unicode's digits, letters and blanks, and its "."
/// stops only at a line feed. A search that backtracks beyond a fixed limit is an error instead of a hang.
/// Immutable: copies are cheap and any thread may use it.
class Pattern {
public:
    /// Throws `FormatError` when `source` is not a regular expression.
    explicit Pattern(std::string_view source) : Pattern(source, source) {}
    /// Reads as `source`, but runs `equivalent`, which must find the same matches. The limit on backtracking holds for
    /// each starting place, so this is for a pattern that would scan a long stretch again from each of its units.
    Pattern(std::string_view source, std::string_view equivalent);

    const std::string& ToString() const;

    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<PatternMatch> Match(std::string_view text) const;
    std::optional<PatternMatch> Match(std::u16string_view text, size_t startAt = 0) const;
    std::vector<PatternMatch> Matches(std::string_view text) const;
    std::vector<PatternMatch> Matches(std::u16string_view text) const;

    /// Replaces every match. The replacement is taken literally.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const PatternMatch&)>& replace) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

}  // namespace zorva
