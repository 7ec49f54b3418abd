#pragma once

#include "battle/core/AttributeTable.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseAttribute;
class EffectParamTable;
class FieldList;
class TDBattleData;
class TDSkillHarmVo;
class XRandomUtil;

/// Evaluates the effect parameters that several skills and bullets share. A parameter may always be absent (null).
/// None of these writes a trace point of its own.
namespace EffectParamParseUtils {

/// The repetitions of a cast: the row's count, at least one, unless the use-count parameter's chance comes up.
int CalculateUseNum(const FieldList* useCount, int skillCount, XRandomUtil& random);
/// The share added to a bullet's hit for a wounded target and for its armour class.
Fix64 CalculateHarmPct(const TDSkillHarmVo& vo, TDBattleData& battle);
/// The share that chance adds to a new harm record.
Fix64 CalculateEffectParam4Harm(const TDSkillHarmVo& vo, TDBattleData& battle);
/// The share that chance adds against a target within so many cells of width `sizeX`.
Fix64 ParseType_109(const FieldList* distanceBonus, Fix64 sourceX, Fix64 targetX, Fix64 sizeX, XRandomUtil& random);

/// Whether hits with these parameters spread, and so need their target's cell.
bool SpreadsHarm(const EffectParamTable* params);
/// The splash behind a hit.
void Spurting(const TDSkillHarmVo& vo, TDBattleData& battle);
/// The explosion around a hit.
void BoomEffect(const TDSkillHarmVo& vo, TDBattleData& battle);

/// The attributes of a summoned unit, scaled from its caster's. Valid until the next call; null when an argument is.
const AttributeTable* ParseType_21(const FieldList* factors, const BaseAttribute* baseAttribute);
/// The parameter's one number, or zero.
Fix64 ParseType_29(const FieldList* param);

}  // namespace EffectParamParseUtils

}  // namespace zorva::battle
