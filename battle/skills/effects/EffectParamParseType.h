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

/// Every type by its number, those without a reader too.
constexpr int TYPE_1 = 1;
constexpr int TYPE_2 = 2;
constexpr int TYPE_3 = 3;
constexpr int TYPE_4 = 4;
constexpr int TYPE_5 = 5;
constexpr int TYPE_6 = 6;
constexpr int TYPE_7 = 7;
constexpr int TYPE_8 = 8;
constexpr int TYPE_9 = 9;
constexpr int TYPE_10 = 10;
constexpr int TYPE_11 = 11;
constexpr int TYPE_12 = 12;
constexpr int TYPE_13 = 13;
constexpr int TYPE_14 = 14;
constexpr int TYPE_15 = 15;
constexpr int TYPE_16 = 16;
constexpr int TYPE_17 = 17;
constexpr int TYPE_19 = 19;
constexpr int TYPE_20 = 20;
constexpr int TYPE_21 = 21;
constexpr int TYPE_22 = 22;
constexpr int TYPE_23 = 23;
constexpr int TYPE_24 = 24;
constexpr int TYPE_25 = 25;
constexpr int TYPE_26 = 26;
constexpr int TYPE_27 = 27;
constexpr int TYPE_28 = 28;
constexpr int TYPE_29 = 29;
constexpr int TYPE_31 = 31;
constexpr int TYPE_100 = 100;
constexpr int TYPE_101 = 101;
constexpr int TYPE_102 = 102;
constexpr int TYPE_103 = 103;
constexpr int TYPE_104 = 104;
constexpr int TYPE_105 = 105;
constexpr int TYPE_106 = 106;
constexpr int TYPE_107 = 107;
constexpr int TYPE_108 = 108;
constexpr int TYPE_109 = 109;
}  // namespace EffectParamParseType

}  // namespace zorva::battle
