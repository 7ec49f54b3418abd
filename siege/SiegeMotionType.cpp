/*
 * Maps motions to clip names and back through one table, whose index is the enum's number. The
 * registration for scripts reads the same table, so native code and scripts agree on names and
 * numbers.
 */
#include "siege/SiegeMotionType.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

// Must keep the enum's order; a name left out would shift those after it.
constexpr std::array<std::string_view, SiegeMotionCount> MotionNames = {"stand",    "attack",   "run",     "die",
                                                                        "win",      "Standup",  "hit",     "attack01",
                                                                        "attack02", "attack03", "readyIn", "readyOut"};

}  // namespace

void RegisterSiegeMotionType() {
    []<size_t... number>(std::index_sequence<number...>) {
        RegisterEnum<SiegeMotionType>("SiegeMotionType", {{MotionNames[number], static_cast<int>(number)}...});
    }
    (std::make_index_sequence<SiegeMotionCount>());
}

std::string_view MotionName(SiegeMotionType motion) {
    // A negative number becomes a huge one here, so the one comparison below catches both ends.
    const auto number = static_cast<size_t>(motion);
    if (number >= MotionNames.size()) Throw<ArgumentError>("{} is not a SiegeMotionType", static_cast<int>(motion));
    return MotionNames[number];
}

// The match is exact, case included: "Standup" gives 5, "standup" nothing.
std::optional<SiegeMotionType> FindMotion(std::string_view clipName) {
    const auto found = std::ranges::find(MotionNames, clipName);
    if (found == MotionNames.end()) return std::nullopt;
    return static_cast<SiegeMotionType>(found - MotionNames.begin());
}

SiegeMotionType ParseMotion(std::string_view clipName) {
    const std::optional<SiegeMotionType> motion = FindMotion(clipName);
    if (!motion) Throw<ArgumentError>("The clip \"{}\" is not a SiegeMotionType", clipName);
    return *motion;
}

// Goes by the name's beginning, so it holds for attack and attack01 to attack03, and throws as
// MotionName does.
bool IsAttackMotion(SiegeMotionType motion) {
    return MotionName(motion).starts_with("attack");
}

}  // namespace zorva
