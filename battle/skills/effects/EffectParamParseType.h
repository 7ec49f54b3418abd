#pragma once

namespace zorva::battle {

/// The effect parameters that the battle reads, with the fields that follow the type number.
/// A chance is a fraction, and times are milliseconds.
namespace EffectParamParseType {
constexpr int ReplaceEffect = 1;       ///< mode_...
constexpr int UseCount = 2;            ///< chance_count
constexpr int BoomerangHarm = 3;       ///< outPct_backPct
constexpr int HarmBonus = 4;           ///< chance_pct
constexpr int WoundedBonus = 5;        ///< hpPct_pct
constexpr int Splash = 6;              ///< cols_rows_chance_pct_effectId[_count]
constexpr int MonsterTypeBonus = 7;    ///< monsterType_pct
constexpr int AttackerAttribute = 8;   ///< attributeType_value
constexpr int Thorns = 9;              ///< fraction
constexpr int Explosion = 10;          ///< reach_chance_pct_effectId[_count]
constexpr int Interval = 14;           ///< milliseconds
constexpr int FullHp = 17;             ///< (presence alone)
constexpr int FanAngles = 19;          ///< max_min_step
constexpr int SummonAttributes = 21;   ///< attribute_factor...
constexpr int Chain = 22;              ///< skillId_total_perHop
constexpr int PositionBuff = 23;       ///< posType_chance_buffId
constexpr int TurnSubType = 24;        ///< subType
constexpr int PlainBlow = 25;          ///< subType...
constexpr int ChangeEntity = 26;       ///< entityId_time
constexpr int AttackRate = 27;         ///< rate
constexpr int CoolByTargetHp = 28;     ///< factor
constexpr int Revive = 29;             ///< maxQuality_chance_hp_coolTime
constexpr int SummonGap = 31;          ///< milliseconds
constexpr int Regeneration = 103;      ///< delay_interval_fraction
constexpr int NeighbourBonus = 104;    ///< value
constexpr int ChargedCast = 105;       ///< count_pct
constexpr int SummonLevels = 106;      ///< lower_upper_summonId...
constexpr int SkipLastInjury = 107;    ///< 1
constexpr int HoneyAutoCollect = 108;  ///< milliseconds
constexpr int DistanceBonus = 109;     ///< chance_pct_cells
}  // namespace EffectParamParseType

}  // namespace zorva::battle
