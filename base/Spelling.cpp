/*
 * Picks the candidate closest to a misspelt name by a weighted edit distance, counted in whole
 * numbers. NearestName measures the candidates in turn and keeps the cheapest within a limit that
 * grows with the name's length; NearestNameHint words its answer for a message.
 */
#include "base/Spelling.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace zorva {
namespace {

// In tenths of an edit, so that a change of case weighs less than any other.
constexpr int Edit = 10;
constexpr int CaseChange = 3;

int SubstitutionCost(char from, char to) {
    if (from == to) return 0;
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return lower(from) == lower(to) ? CaseChange : Edit;
}

/// The optimal string alignment distance.
int Distance(std::string_view from, std::string_view to) {
    // Three rows are enough, since a swap looks back two rows and the other edits at most one.
    std::vector<int> beforeLast(to.size() + 1), last(to.size() + 1), current(to.size() + 1);
    for (size_t j = 0; j <= to.size(); ++j) last[j] = static_cast<int>(j) * Edit;
    for (size_t i = 1; i <= from.size(); ++i) {
        current[0] = static_cast<int>(i) * Edit;
        for (size_t j = 1; j <= to.size(); ++j) {
            current[j] = std::min(
                {last[j] + Edit, current[j - 1] + Edit, last[j - 1] + SubstitutionCost(from[i - 1], to[j - 1])});
            // Swapped neighbours cost one edit: "form" to "from" gives 10, where two replacements
            // would give 20.
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                current[j] = std::min(current[j], beforeLast[j - 2] + Edit);
        }
        beforeLast.swap(last);
        last.swap(current);
    }
    return last[to.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view name, std::span<const std::string> candidates) {
    // At most a third of the name's characters changed, and at least one allowed.
    const int allowed = std::max<int>(Edit, static_cast<int>(name.size()) * Edit / 3);
    const std::string* nearest = nullptr;
    // With the strict comparison below, this admits a distance equal to the limit and leaves a tie
    // to the earlier candidate. Seven bytes allow 70 / 3 = 23: two edits and a change of case.
    int nearestDistance = allowed + 1;
    for (const std::string& candidate : candidates) {
        if (candidate == name) return std::nullopt;
        const int distance = Distance(name, candidate);
        if (distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    return nearest ? std::optional(*nearest) : std::nullopt;
}

std::string NearestNameHint(std::string_view name, std::span<const std::string> candidates) {
    const std::optional<std::string> nearest = NearestName(name, candidates);
    return nearest ? fmt::format(", the nearest is \"{}\"", *nearest) : "";
}

}  // namespace zorva
