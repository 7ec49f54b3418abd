/*
 * Gives view commands their vocabulary: text keys for the fields of a command table, and integer
 * op codes that say what the command asks for. A command carries its op code under the key "1",
 * next to the fields that belong to it. The keys are the decimal numbers 1 to 58 written as text,
 * each used once, so a new field takes the next free number. Whoever reads the table relies on the
 * same numbers, so changing one here alone gives a field or command another meaning there.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace zorva::battle {

/// The keys of a view command table. The view scripts know the same texts; some are reserved and never written.
namespace CmdHashName {
// The keys are text, so a lookup needs "1" and not the number 1. Each one points at a string
// literal, which lives as long as the program.
inline constexpr std::string_view Op = "1";
inline constexpr std::string_view Guid = "2";
inline constexpr std::string_view BaseId = "3";
inline constexpr std::string_view Order = "4";
inline constexpr std::string_view ModelSizeX = "5";
inline constexpr std::string_view WorldPos = "6";
inline constexpr std::string_view MaxHp = "7";
inline constexpr std::string_view AnimationName = "8";
inline constexpr std::string_view IsClientRemove = "9";
inline constexpr std::string_view hp = "10";
inline constexpr std::string_view BuffId = "11";
inline constexpr std::string_view HitEffecturl = "12";
inline constexpr std::string_view State = "13";
inline constexpr std::string_view Start_X = "14";
inline constexpr std::string_view End_X = "15";
inline constexpr std::string_view MoveType = "16";
inline constexpr std::string_view MoveSpeed = "17";
inline constexpr std::string_view MoveTime = "18";
inline constexpr std::string_view TargetGuid = "19";
inline constexpr std::string_view x = "20";
inline constexpr std::string_view y = "21";
inline constexpr std::string_view honeyNum = "22";
inline constexpr std::string_view totleWave = "23";
inline constexpr std::string_view currentWave = "24";
inline constexpr std::string_view jellyBeans = "25";
// The y half of a pair is not next to its x half ("14" and "26" for the start), so one key can't
// be worked out from the other.
inline constexpr std::string_view Start_Y = "26";
inline constexpr std::string_view End_Y = "27";
inline constexpr std::string_view ChangeCount = "28";
inline constexpr std::string_view ModelSizeY = "29";
inline constexpr std::string_view HitPosition = "30";
inline constexpr std::string_view InjuredLevel = "31";
inline constexpr std::string_view InjuredTime = "32";
inline constexpr std::string_view IsCanDropStrawberry = "33";
inline constexpr std::string_view TrojileHigh = "34";
inline constexpr std::string_view AudioId = "35";
inline constexpr std::string_view SkillEffect = "36";
inline constexpr std::string_view RotateZ = "37";
inline constexpr std::string_view TotalMonsterCount = "38";
inline constexpr std::string_view LeftMonsterCount = "39";
inline constexpr std::string_view FlipX = "40";
// A key apart from TargetGuid, which is "19". The names differ only in case, and a value stored
// under one is not found under the other.
inline constexpr std::string_view TargetGUID = "41";
inline constexpr std::string_view finishWave = "42";
inline constexpr std::string_view FlyState = "43";
inline constexpr std::string_view NormalSkillCD = "44";
inline constexpr std::string_view SubType = "45";
inline constexpr std::string_view TargetBoneName = "46";
inline constexpr std::string_view IsNeedRemove = "47";
inline constexpr std::string_view ChangeEntityBaseId = "48";
inline constexpr std::string_view HeroID = "49";
inline constexpr std::string_view ErrorCode = "50";
inline constexpr std::string_view AttrAttack = "51";
inline constexpr std::string_view KillCount = "52";
inline constexpr std::string_view BossBlood = "53";
inline constexpr std::string_view PersistInTime = "54";
inline constexpr std::string_view ParabolicSpeedRate = "55";
inline constexpr std::string_view IgnorePlayAnim = "56";
inline constexpr std::string_view TeamType = "57";
inline constexpr std::string_view SkillID = "58";
}  // namespace CmdHashName

/// The op code of a view command, stored under `CmdHashName::Op`.
enum class TDOpCommondConst : int32_t {
    // Counting starts at 1, so a zeroed value names no command.
    Init = 1,
    ChangeMoveState = 2,
    RestartMove = 3,
    FloatHp = 4,
    AddCustomBullet = 5,
    ChangeAnimation = 6,
    AddBuff = 7,
    RemoveBuff = 8,
    Dead = 9,
    Hit = 10,
    Relive = 11,
    WinUpdate = 12,
    // 13 is not in use. The codes have their numbers written out, so the gap doesn't shift those
    // after it.
    UpdateInjureLevel = 14,
    AddSkillEffect = 15,
    FlipX = 16,
    PlayGlobalEffect = 17,
    DebugAttribute = 18,
    UpdateMaxHp = 19,
    ChangeEntitySubType = 20,
    FlyAway = 21,
    ResetToInitPos = 22,
    ChangeEntity = 23,
    // The enum is scoped, so this name doesn't clash with the class CreatePlant in the same
    // namespace.
    CreatePlant = 24,
    ReportHoneyMove = 25,
    MinuseBigSkillCount = 26,
    ChangeTeam = 27,
    ChangeMoveSpeed = 28,
};

}  // namespace zorva::battle
