#pragma once

namespace zorva::battle {

/// The step ids of a selector text.
enum class SelectorParseType {
    GridSelect,
    EntitySelectType,
    EntitySelectPosType,
    EntitySelectSortWorldPoxX,
    EntitySelectSortWorldPoxY,
    EntitySelectCount,
    EntitySelectSelf,
    EntitySelectIgnoreSelf,
    EntitySelectAll,
    EntitySelectSubType,
    EntityGridDistance,
    SelectShuffle,
    EntitySelectReverse,
    GridCount,
    EntitySelectGridAll,
    EntityGridDistanceX,
    EntityGridDistanceY,
    RemoveHitEntity,
    EntitySelectSortSelfRowFirst,
    EntitySelectorWoundedUnit,
    EntitySelectSortDisX,
    EntityDistinct,
    GridCheckPlant,
    EntitySelectSortDis,
    EntityRemoveHistorySource,
};

/// The `targetType` column of a skill row, which counts when the row has no selector text.
namespace SeletorType {
constexpr int None = 0;
constexpr int Self = 1;
constexpr int Normal = 2;  ///< Ahead in the row.
constexpr int Back = 3;
constexpr int LeftRight = 4;
constexpr int Up = 5;
constexpr int Down = 6;
constexpr int Updown = 7;
constexpr int All = 8;         ///< A rectangle around the source.
constexpr int Screen_ALL = 9;  ///< Every unit of the target side.
constexpr int Updown_Right = 10;
constexpr int Updown_Left = 11;
}  // namespace SeletorType

/// Which way a grid selection reaches from its start cell.
namespace GridDirection {
constexpr int Lower = -1;
constexpr int None = 0;
constexpr int Higher = 1;
constexpr int Both = 2;
}  // namespace GridDirection

/// The values of a unit's draw order.
namespace EntityOrderType {
constexpr int None = 0;
constexpr int Plant = 1;
constexpr int Zombie = 10;
constexpr int Top = 1000;
}  // namespace EntityOrderType

}  // namespace zorva::battle
