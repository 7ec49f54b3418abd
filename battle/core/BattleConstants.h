#pragma once

#include <cstdint>
#include <string_view>

namespace zorva::battle {

/// Split characters and other constants with which config texts are read.
namespace ConstValue {
inline constexpr char SplitterUnderscore = '_';
inline constexpr char SplitterPipe = '|';
inline constexpr char SplitterAnd = '&';
inline constexpr char SplitterColon = ':';
inline constexpr char SplitterPeriod = '.';
inline constexpr char SplitterComma = ',';
inline constexpr char SplitterSharp = '#';
inline constexpr char SplitterAdd = '+';
inline constexpr char CharLeftBracket = '[';
inline constexpr char CharRightBracket = ']';

inline constexpr int32_t InvalidInt = -1;
inline constexpr int32_t MAX_ATTR_COUNT = 6;
inline constexpr int32_t NORMAL_ZOMBIE_UPDATE_FRAME_DIVISOR = 50;
/// Despite its name, the longest stride between two full updates of a zombie.
inline constexpr int32_t MIN_NORMAL_ZOMBIE_UPDATE_FRAME = 6;
/// The hero that the guide lets replace another placement on the same cell.
inline constexpr int32_t HornetsId = 60011;
}  // namespace ConstValue

namespace TDCommonDef {
inline constexpr int32_t GRID_COL_CNT = 10;
inline constexpr int32_t GRID_ROW_CNT = 5;

inline constexpr int32_t GRID_CELL_LEFT_UP = 1;
inline constexpr int32_t GRID_CELL_RIGHT_UP = 2;
inline constexpr int32_t GRID_CELL_LEFT_DOWN = 3;
inline constexpr int32_t GRID_CELL_RIGHT_DOWN = 4;

inline constexpr int32_t HIT_SELECTOR_NORMAL = 1;
inline constexpr int32_t HIT_SELECTOR_ALL_GRID = 2;
inline constexpr int32_t HIT_SELECTOR_PARAM = 3;

inline constexpr uint32_t INVINCIBLE_1 = 1;
inline constexpr uint32_t INVINCIBLE_2 = 2;
inline constexpr uint32_t INVINCIBLE_3 = 4;
inline constexpr uint32_t INVINCIBLE_4 = 8;
inline constexpr uint32_t INVINCIBLE_5 = 16;
inline constexpr uint32_t INVINCIBLE_6 = 32;
inline constexpr uint32_t INVINCIBLE_7 = 64;
inline constexpr uint32_t INVINCIBLE_8 = 128;
}  // namespace TDCommonDef

namespace TeamType {
inline constexpr int16_t None = 0;
/// The plants.
inline constexpr int16_t Left = 1;
/// The zombies.
inline constexpr int16_t Right = 2;
}  // namespace TeamType

/// The referee's answers. A report's `resultType` is the other way round: there 1 is a win.
namespace BattleResultType {
inline constexpr int32_t NOT_OVER = -1;
inline constexpr int32_t VECTORY = 0;
inline constexpr int32_t DEFEAT = 1;
}  // namespace BattleResultType

/// The phases that the battle scripts go through.
enum class BattleStateType : int32_t { None, BattleReady, BattleMoveCamera, Battling, BattlePause, BattleEnd };

/// A level's "scoreType".
namespace CopyZonesScoreType {
inline constexpr int32_t NONE = 0;
inline constexpr int32_t KILL_MONSTER = 1;
inline constexpr int32_t BOSS_BLOOD_LOSS = 2;
inline constexpr int32_t PERSIST_IN_TIME = 3;
}  // namespace CopyZonesScoreType

/// The battle's error codes and the verifier's reply codes, which share one range.
namespace ResultCode {
inline constexpr int32_t Result_N2 = -2;
inline constexpr int32_t Result_N1 = -1;
inline constexpr int32_t Result_0 = 0;
inline constexpr int32_t Result_DefenceWin = 1;
inline constexpr int32_t Result_DefenceFail = 2;
inline constexpr int32_t Result_BytesError = 3;
inline constexpr int32_t Result_LevelIdCanNotFindLevelData = 4;
inline constexpr int32_t Result_CodeError = 6;
inline constexpr int32_t Result_FrameNoSame = 7;
inline constexpr int32_t Result_PlantError = 8;  ///< The hero has no row.
inline constexpr int32_t Result_9 = 9;           ///< The cell is reserved or cannot be planted.
inline constexpr int32_t Result_10 = 10;         ///< Not enough honey.
inline constexpr int32_t Result_11 = 11;         ///< The hero was not brought into the battle.
inline constexpr int32_t Result_12 = 12;         ///< The cell lies outside the planting area.
inline constexpr int32_t Result_13 = 13;         ///< There is no such cell.
inline constexpr int32_t Result_14 = 14;         ///< The shared big-skill count is used up.
inline constexpr int32_t Result_15 = 15;         ///< The hero is cooling.
inline constexpr int32_t Result_16 = 16;         ///< The hero has no uses left.
inline constexpr int32_t Result_VersionCodeDiffent = 100;
inline constexpr int32_t Result_BasedataType = 101;
inline constexpr int32_t Result_DllVersionIdType = 102;
inline constexpr int32_t Result_levelIdNoSame = 203;
}  // namespace ResultCode

}  // namespace zorva::battle
