#pragma once

#include <optional>
#include <vector>

#include "battle/skills/harm/CalculateAttrUtils.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseSkill;
class TDSkillDataVo;
class XRandomUtil;

/// Builds harm records and applies them. The order of its random draws is part of a battle's outcome.
namespace DoHarmReport {

Fix64 CalAttackPower(Fix64 attack, Fix64 harmPct, const TDSkillEffect* effectLo, TDBattleData* battle);
std::optional<Defence> CalDefence(BaseEntity* target);

/// Adds `count` repetitions to the data record, each with one harm record per living target.
void CreateSkillDataVo(const std::vector<int>& listTarget, BaseSkill* skill, const TDSkillEffect* skillEffectLo,
                       TDSkillDataVo* skillDataVo, int count);
/// The target may be null. Without `buffList` the effect row's buffs are rolled.
TDSkillHarmVo* CreateSkillHarmVo(BaseSkill* sourceSkill, const TDSkillEffect* effectLo, BaseEntity* targetEntity,
                                 Fix64 attackNum, bool needGridData, const std::vector<int>* buffList = nullptr);
/// A record without target or buffs, which its bullet completes when it hits.
TDSkillHarmVo* CreateBulletHarmVO(BaseSkill* skill);
/// Appends the effect row's buffs that win their roll and suit the target.
void RateBuff(const BaseEntity* targetEntity, const TDSkillEffect& effect, std::vector<int>& buffIds,
              XRandomUtil& random);

void DoHarm(TDSkillHarmVo* vo, TDBattleData* battle, bool addBuff = true, int castIndex = 0, int totalCount = 1);
/// Takes `hp` from the target and shows the hit. The record may be null.
void UpdateTargetHp(BaseEntity* target, Fix64 hp, int hitPos, int audioId, const TDSkillHarmVo* harmVo);
/// Caster and target may be null; a base id of -1 is taken from the unit.
void TryAddBuff(int buffId, BaseEntity* caster, BaseEntity* target, int bulletGuid, Fix64 harm, bool isCheckSide,
                int casterHeroBaseId = -1, int targetHeroBaseId = -1);

/// The base id under which a unit's damage is booked: a shield counts for its plant.
int StatisticsBaseId(const BaseEntity& unit);

}  // namespace DoHarmReport

}  // namespace zorva::battle
