#pragma once

#include <string_view>

namespace zorva::battle {

class BaseEntity;
class ISummonModeStrategy;
class ISummonRangeStrategy;
class SubZombieEntity;

namespace SummonType {
constexpr int Shoot = 1;
constexpr int Range = 2;
}  // namespace SummonType

/// The `range` column of a summon row.
namespace SummonRangeType {
constexpr int Horizontal = 1;
constexpr int Range = 2;
constexpr int Location = 3;
constexpr int CustomRange = 4;
}  // namespace SummonRangeType

/// The `mode` column of a summon row.
namespace SummonModeType {
constexpr int Fly = 1;
constexpr int Immediately = 2;
constexpr int Stand = 3;
constexpr int NormalZombie = 4;  ///< An ordinary zombie on a cell, without an entry movement.
}  // namespace SummonModeType

/// The battle owns what these make. Both give null for an unknown number.
namespace SummonStrategyFactory {

ISummonRangeStrategy* GetSummonRangeStrategy(int type, std::string_view rangeParam, BaseEntity* entity);
ISummonModeStrategy* GetSummonModeStrategy(int type, SubZombieEntity* entity);

}  // namespace SummonStrategyFactory

}  // namespace zorva::battle
