#pragma once

#include "fixmath/Fix64.h"

namespace zorva::battle {

namespace BuffStateType {
inline constexpr int None = 0;
inline constexpr int Vertigo = 1;
inline constexpr int Poisoning = 2;
inline constexpr int Cauma = 3;
inline constexpr int Freeze = 4;
inline constexpr int ElectricShock = 5;
inline constexpr int Confine = 6;
inline constexpr int Remedy = 7;
inline constexpr int Grab = 9;
inline constexpr int Charm = 10;
inline constexpr int Devour = 13;
inline constexpr int BeatBack = 14;
inline constexpr int BeatFly = 15;
inline constexpr int BuffAtt = 16;
inline constexpr int DoubleClick = 17;
inline constexpr int Relive = 18;
inline constexpr int BurnBullet = 19;
inline constexpr int Pull = 20;
inline constexpr int Push = 21;
inline constexpr int Sandstorm = 22;
inline constexpr int Invincible = 23;
inline constexpr int LockHp = 27;
inline constexpr int BaboonFly = 29;
inline constexpr int CasterRemedy = 30;
}  // namespace BuffStateType

enum class BuffLifeType {
    Normal = 1,  ///< Removed one interval after its last tick.
    AllWays,     ///< Stays when its ticks are used up.
    Loop,        ///< Acts in every frame, for ever.
    Once,        ///< Acts at creation, is never stored and never reverted.
    Fly,         ///< Like `AllWays`; a displacement removes it.
};

/// What a buff needs to know of the hit that brought it.
struct BuffExtraParam {
    Fix64 Harm;
    Fix64 CasterMaxHp;
};

}  // namespace zorva::battle
