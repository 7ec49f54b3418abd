#pragma once

#include <optional>
#include <string_view>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseEntity;
class TDBattleData;
struct TDSkillEffect;
class TDSkillHarmVo;

/// What a target sets against a hit.
struct Defence {
    Fix64 defence;
    Fix64 harmPct;
};

/// The arithmetic of attack and damage. It writes no trace points of its own.
namespace CalculateAttrUtils {

/// The number in a text column, parsed once per battle; nothing when it is not a number.
std::optional<Fix64> CachedNumber(std::string_view column);

/// Attack power after the critical hit (which may draw), the level's pattern bonus and the harm bonus.
Fix64 CalAttrAttack(Fix64 attack, Fix64 harmPct, const TDSkillEffect* effectlo, TDBattleData* battle);
/// The damage of a hit; negative when the defence exceeds the attack.
Fix64 CalculateHarm(const TDSkillHarmVo& vo);
/// Nothing for a missing or dead target.
std::optional<Defence> CalAttrDefence(BaseEntity* target);

}  // namespace CalculateAttrUtils

}  // namespace zorva::battle
