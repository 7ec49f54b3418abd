#pragma once

// The classification constants of units. They are plain integers because the config rows may hold any value.

namespace zorva::battle {

/// What a unit counts as; it also picks the guid range. A charmed zombie is a `Plant`, an obstacle a `Zombie`.
namespace EntityType {
inline constexpr int None = 0;
inline constexpr int Plant = 1;
inline constexpr int Zombie = 2;
inline constexpr int Bullet = 3;
inline constexpr int Honey = 4;
inline constexpr int Attack = 5;
inline constexpr int Guards = 6;
inline constexpr int JellyBeans = 7;
inline constexpr int Pool = 10000;
}  // namespace EntityType

namespace EntitySubType {
inline constexpr int None = -1;
inline constexpr int Honey = 0;
inline constexpr int Bee = 1;
inline constexpr int Shooter = 2;
inline constexpr int Pitcher = 3;
inline constexpr int Boomerang = 4;
inline constexpr int Uang = 5;
inline constexpr int BombAnt = 17;
inline constexpr int Ladybug = 20;
inline constexpr int Sandworm = 27;
inline constexpr int Treehopper = 31;
inline constexpr int SmallLadybug = 32;
inline constexpr int FrostTrap = 200;
inline constexpr int MorningGlory = 201;
inline constexpr int AmanitaEntity = 202;
inline constexpr int Strawberry = 203;
inline constexpr int Shield = 1000;
inline constexpr int Shield_Wall = 1001;
inline constexpr int Zombie = 10001;
inline constexpr int FlyZombie = 10002;
inline constexpr int Small_boss = 10008;
inline constexpr int BigBoss = 10009;
inline constexpr int TorchZombie = 10010;
inline constexpr int TimboZombie = 10011;
inline constexpr int Knight = 10018;
inline constexpr int Obstacles = 20000;

constexpr bool IsShield(int subType) {
    return subType == Shield || subType == Shield_Wall;
}

/// The plants that sandstorms and timbos pass over.
constexpr bool IsLowLying(int subType) {
    return subType == Sandworm || subType == BombAnt || subType == Ladybug || subType == SmallLadybug;
}
}  // namespace EntitySubType

/// Armour class.
namespace MonsterType {
inline constexpr int Normal = 0;
inline constexpr int Iron = 1;
inline constexpr int Nonmetal_Defend = 2;
inline constexpr int Obstructive = 3;
inline constexpr int Air = 5;
}  // namespace MonsterType

namespace HitPhaseType {
inline constexpr int None = -1;
inline constexpr int EveryYes = 0;
inline constexpr int EveryNO = 1;  ///< Can never be hit.
inline constexpr int SetNO = 2;    ///< Cannot be hit during its set-up wait; only the timbo honours it.
}  // namespace HitPhaseType

}  // namespace zorva::battle
