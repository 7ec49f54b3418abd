/*
 * Holds the rules for where a wrapped line may end. CanBreakBetween tries them in order and the
 * first that applies decides, so spaces outrank hyphens, and hyphens outrank the punctuation
 * lists.
 */
#include "engine/ui/text/LineBreaking.h"

#include <string_view>

namespace zorva::engine {
namespace {

constexpr std::u32string_view NeverStartsLine = U"!%),.:;?]}’”…、。〉》」』】〕！％），．：；？］｝～";
constexpr std::u32string_view NeverEndsLine = U"([{‘“〈《「『【〔（［｛";

/// Scripts that are written without spaces.
bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

}  // namespace

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\u3000' || code == U'\u200B';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Tested before the other space rule, so a run of spaces can only break after its last one and
    // stays whole at the end of the line.
    if (IsBreakingSpace(after)) return false;
    if (IsBreakingSpace(before)) return true;
    if (before == U'-') return after < U'0' || after > U'9';  // A minus sign stays with its number.
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    return NeverStartsLine.find(after) == std::u32string_view::npos &&
           NeverEndsLine.find(before) == std::u32string_view::npos;
}

}  // namespace zorva::engine
