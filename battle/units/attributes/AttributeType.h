/*
 * Defines the integer codes under which attributes are created, stored and looked up, and pairs
 * each one with its name in a table that a new code must join too.
 */
#pragma once

#include <string_view>
#include <utility>

/// Attribute codes. Config rows may use any other integer too, negative ones included.
namespace zorva::battle::AttributeType {

// Config texts carry these numbers, as in "1_100" for an attack of 100, so a changed number gives
// existing data another meaning.
inline constexpr int Attack = 1;
inline constexpr int Defend = 2;
inline constexpr int HP = 3;
inline constexpr int Attack_Interval = 4;
inline constexpr int MoveSpeed = 5;
// Unlike Attack_Pct, which at 0.5 multiplies attack by 1.5, this one is added to the interval as
// an amount.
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

/// Each code with its name, for references of the tables.
inline constexpr std::pair<int, std::string_view> Named[] = {
    {Attack, "Attack"},
    {Defend, "Defend"},
    {HP, "HP"},
    {Attack_Interval, "Attack_Interval"},
    {MoveSpeed, "MoveSpeed"},
    {Attack_Interval_Pct, "Attack_Interval_Pct"},
    {Attack_Pct, "Attack_Pct"},
    {HP_Pct, "HP_Pct"},
    {Defend_Pct, "Defend_Pct"},
    {MoveSpeed_Pct, "MoveSpeed_Pct"},
    {HarmAddPct, "HarmAddPct"},
    {HarmMinusPct, "HarmMinusPct"},
    {MaxHp, "MaxHp"},
    {Shield, "Shield"},
    {Shield_Pct, "Shield_Pct"},
    {IsRefuseCharming, "IsRefuseCharming"},
    {USE_SUN_LOWER, "USE_SUN_LOWER"},
    {DelayTime, "DelayTime"},
};

}  // namespace zorva::battle::AttributeType
