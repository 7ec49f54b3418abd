/*
 * Keeps the lines of a list as running start positions with one extra entry at the end, so that a
 * size is a difference of neighbours and a lookup is a binary search, which relies on starts that
 * never decrease.
 */
#include "ui/widgets/layout/ScrollerLines.h"

#include <algorithm>
#include <cmath>

namespace zorva::ui {
namespace {

double Usable(float size) {
    return std::isfinite(size) && size > 0 ? size : 0;
}

}  // namespace

void ScrollerLines::Reset(double lead, double newSpacing) {
    starts.assign(1, lead);
    spacing = newSpacing;
}

void ScrollerLines::Append(float size) {
    // Lines may overlap, but never run backwards.
    starts.push_back(starts.back() + std::max(Usable(size) + spacing, 0.0));
}

bool ScrollerLines::Resize(int line, float size) {
    const double growth = starts[line] + std::max(Usable(size) + spacing, 0.0) - starts[line + 1];
    if (std::abs(growth) < 0.001) return false;
    for (size_t i = line + 1; i < starts.size(); ++i) starts[i] += growth;
    return true;
}

int ScrollerLines::NearestTo(double place) const {
    // The border between two lines is the middle of their gap.
    const auto next = std::upper_bound(starts.begin() + 1, starts.end() - 1, place + spacing / 2);
    return static_cast<int>(next - starts.begin()) - 1;
}

ScrollerLines::Range ScrollerLines::Between(double from, double to) const {
    if (Count() == 0) return {};
    const auto afterFirst = std::upper_bound(starts.begin() + 1, starts.end() - 1, from + spacing);
    const auto end = std::lower_bound(afterFirst, starts.end() - 1, to);
    return {static_cast<int>(afterFirst - starts.begin()) - 1, static_cast<int>(end - starts.begin())};
}

}  // namespace zorva::ui
