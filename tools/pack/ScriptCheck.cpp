#include "tools/pack/ScriptCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "base/Text.h"

namespace zorva {
namespace {

/// The lines of a script, each without what a "--" comment holds. A "--" inside a text is rare in these scripts, and
/// cutting there only hides a name from the checks.
std::vector<std::string_view> CodeLines(std::string_view source) {
    std::vector<std::string_view> lines = SplitViews(source, "\n");
    for (std::string_view& line : lines) line = line.substr(0, line.find("--"));
    return lines;
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Moves `at` past blanks.
void SkipBlanks(std::string_view line, size_t& at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
}

/// The literal text that stands at `at`, in either kind of quotation mark and without escapes, moving past it.
std::optional<std::string_view> TakeLiteral(std::string_view line, size_t& at) {
    if (at >= line.size() || (line[at] != '"' && line[at] != '\'')) return std::nullopt;
    const size_t end = line.find(line[at], at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view text = line.substr(at + 1, end - at - 1);
    if (Contains(text, "\\")) return std::nullopt;
    at = end + 1;
    return text;
}

/// The places at which the word stands alone in the line.
std::vector<size_t> WordsAt(std::string_view line, std::string_view word) {
    std::vector<size_t> places;
    for (size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !IsNamePart(line[at - 1])) && (end == line.size() || !IsNamePart(line[end])))
            places.push_back(end);
    }
    return places;
}

/// The name that a `require` at the end of `at` asks for, when it is one literal text and not the start of a joined
/// one.
std::optional<std::string_view> RequiredName(std::string_view line, size_t at) {
    SkipBlanks(line, at);
    if (at < line.size() && line[at] == '(') ++at;
    SkipBlanks(line, at);
    const std::optional<std::string_view> name = TakeLiteral(line, at);
    SkipBlanks(line, at);
    if (line.substr(at).starts_with("..")) return std::nullopt;
    return name;
}

/// What follows "word =" in the line from `from`, moving past the "=".
bool TakeAssignment(std::string_view line, std::string_view word, size_t& at) {
    for (const size_t end : WordsAt(line.substr(at), word)) {
        size_t next = at + end;
        SkipBlanks(line, next);
        if (next < line.size() && line[next] == '=' && line.substr(next, 2) != "==") {
            at = next + 1;
            SkipBlanks(line, at);
            return true;
        }
    }
    return false;
}

size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    for (size_t column = 0; column <= to.size(); ++column) row[column] = column;
    for (size_t line = 1; line <= from.size(); ++line) {
        size_t diagonal = row[0];
        row[0] = line;
        for (size_t column = 1; column <= to.size(); ++column) {
            const size_t above = row[column];
            row[column] = std::min({above + 1, row[column - 1] + 1, diagonal + (from[line - 1] != to[column - 1])});
            diagonal = above;
        }
    }
    return row[to.size()];
}

}  // namespace

std::string NearestName(std::string_view name, const std::set<std::string>& names) {
    const auto nearest =
        std::ranges::min_element(names, {}, [&](const std::string& each) { return EditDistance(name, each); });
    return nearest == names.end() ? std::string() : *nearest;
}

std::vector<std::string> CheckRequires(std::string_view source, const std::set<std::string>& scripts) {
    std::vector<std::string> faults;
    const std::vector<std::string_view> lines = CodeLines(source);
    for (size_t index = 0; index < lines.size(); ++index) {
        for (const size_t at : WordsAt(lines[index], "require")) {
            const std::optional<std::string_view> name = RequiredName(lines[index], at);
            if (!name || scripts.contains(std::string(*name))) continue;
            faults.push_back(fmt::format(
                "line {}: require \"{}\" names a script that no bundle holds, so the client fails as it runs the "
                "line; the nearest there is \"{}\"",
                index + 1, *name, NearestName(*name, scripts)));
        }
    }
    return faults;
}

std::vector<std::string> CheckScreenOrders(std::string_view source) {
    std::map<std::string, std::string> screensByOrder;
    std::vector<std::string> faults;
    const std::vector<std::string_view> lines = CodeLines(source);
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        size_t at = 0;
        // Each entry of the line: {name = "X", order = N, ...}.
        while (TakeAssignment(line, "name", at)) {
            const std::optional<std::string_view> name = TakeLiteral(line, at);
            const size_t entryEnd = std::min(line.find('}', at), line.size());
            if (!name || !TakeAssignment(line.substr(0, entryEnd), "order", at)) break;
            const size_t end = std::min(line.find_first_of(",} \t", at), entryEnd);
            const std::string order(line.substr(at, end - at));
            const auto [first, isNew] = screensByOrder.emplace(order, *name);
            if (!isNew) {
                faults.push_back(
                    fmt::format("line {}: the screen \"{}\" has the order {} of \"{}\", so the lobby "
                                "places their buttons in no fixed order",
                                index + 1, *name, order, first->second));
            }
            at = end;
        }
    }
    return faults;
}

}  // namespace zorva
