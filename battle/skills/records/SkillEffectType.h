#pragma once

#include <string_view>

namespace zorva::battle {

/// What a hit does: the `effectType` column of a skill effect row.
namespace SkillEffectType {
constexpr int None = 0;
constexpr int Normal = 1;
constexpr int Hurt = 2;
constexpr int Honey = 3;
constexpr int KillSelf = 4;
constexpr int RemoveFog = 5;
constexpr int InstantKill6 = 6;
constexpr int InstantKill7 = 7;  ///< Also takes the unit off the field without a death animation.
constexpr int ChangeEntity8 = 8;
}  // namespace SkillEffectType

namespace SkillEffectAttackType {
constexpr int None = 0;
constexpr int NormalAttack = 1;
constexpr int Bullet = 2;
constexpr int Devour = 3;
}  // namespace SkillEffectAttackType

namespace SkillEffectSelectorType {
constexpr int PARTY_NOBODY = 0;
constexpr int PARTY_FRIENDLY = 1;
constexpr int PARTY_ENEMY = 2;
constexpr int PARTY_ALL = 9;
}  // namespace SkillEffectSelectorType

/// The words of the effect parameter that swaps a skill's effect row. They are compared as text.
namespace ReplaceSkillEffectType {
constexpr std::string_view TYPE_1 = "1";  ///< By chance.
constexpr std::string_view TYPE_2 = "2";  ///< By the caster's level.
constexpr std::string_view TYPE_3 = "3";  ///< By the caster's injury.
constexpr std::string_view GRADE_TARGET_TYPE = "-1";
constexpr std::string_view COMPARE_TYPE_MORE = "1";
constexpr std::string_view COMPARE_TYPE_LESS = "2";
constexpr std::string_view COMPARE_TYPE_MORE_EQUAL = "3";
constexpr std::string_view COMPARE_TYPE_LESS_EQUAL = "4";
constexpr std::string_view COMPARE_TYPE_EQUAL = "5";
}  // namespace ReplaceSkillEffectType

}  // namespace zorva::battle
