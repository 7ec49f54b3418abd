/*
 * Gives each animation name one constant whose text, not its identifier, is what counts at run
 * time.
 */
#pragma once

#include <string_view>

/// The animation names that the battle asks the view to play.
namespace zorva::battle::AnimationKeys {

// The views point at string literals, which live as long as the program, so they can be stored
// without copying the text.
inline constexpr std::string_view STAND = "stand";
inline constexpr std::string_view STAND_IN = "stand_in";
inline constexpr std::string_view STAND_OUT = "stand_out";
inline constexpr std::string_view STAND2 = "stand2";
inline constexpr std::string_view DIE = "die";
inline constexpr std::string_view DIE2 = "die2";
inline constexpr std::string_view WALK = "walk";
inline constexpr std::string_view WALK2 = "walk2";
inline constexpr std::string_view ATTACK = "attack";
inline constexpr std::string_view ATTACK2 = "attack2";
inline constexpr std::string_view ATTACK3 = "attack3";
// Identifiers mix upper and lower case, but the texts are all lower case, which matters because
// string comparison is case-sensitive.
inline constexpr std::string_view Skill = "skill";
inline constexpr std::string_view Injured = "injured";
inline constexpr std::string_view FLY = "fly";
inline constexpr std::string_view DISAPPEAR = "disappear";
inline constexpr std::string_view COOLING = "cooling";
inline constexpr std::string_view COOLING2 = "cooling2";
inline constexpr std::string_view APPEAR = "appear";
// The text differs from the identifier here, so a search for "charge" among the animation names
// finds nothing.
inline constexpr std::string_view CHARGE = "storage";
inline constexpr std::string_view JUMP = "jump";
inline constexpr std::string_view DOWN = "down";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view Resurrection = "resurrection";
inline constexpr std::string_view Resurrection2 = "resurrection2";
inline constexpr std::string_view ATTACK2_1 = "attack2_1";
inline constexpr std::string_view ATTACK2_2 = "attack2_2";
inline constexpr std::string_view BACK = "back";
inline constexpr std::string_view BACK2 = "back2";

}  // namespace zorva::battle::AnimationKeys
