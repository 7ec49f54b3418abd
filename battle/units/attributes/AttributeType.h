#pragma once

/// Attribute codes. Config rows may use any other integer too, negative ones included.
namespace zorva::battle::AttributeType {

inline constexpr int Attack = 1;
inline constexpr int Defend = 2;
inline constexpr int HP = 3;
inline constexpr int Attack_Interval = 4;
inline constexpr int MoveSpeed = 5;
inline constexpr int Attack_Interval_Pct = 6;
inline constexpr int Attack_Pct = 7;
inline constexpr int HP_Pct = 8;
inline constexpr int Defend_Pct = 9;
inline constexpr int MoveSpeed_Pct = 10;
inline constexpr int HarmAddPct = 11;
inline constexpr int HarmMinusPct = 12;
inline constexpr int MaxHp = 14;
inline constexpr int Shield = 18;
inline constexpr int Shield_Pct = 19;
inline constexpr int IsRefuseCharming = 20;
inline constexpr int USE_SUN_LOWER = 99;
inline constexpr int DelayTime = 100;

}  // namespace zorva::battle::AttributeType
