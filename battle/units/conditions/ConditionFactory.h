#pragma once

#include <string>
#include <vector>

namespace zorva::battle {

class BaseCondition;
class BaseEntity;

namespace ConditionType {
inline constexpr int HP_PCT_TEST = 1;
inline constexpr int ALWARYS_TRUE = 2;
inline constexpr int RANDOM_WITH_WEIGHT = 3;
inline constexpr int CLICK_TEST = 4;
}  // namespace ConditionType

namespace ConditionFactory {
/// Appends one trigger per item of a `conditionSkill` text. The battle's arena owns them.
void ParseConditionSkill(const std::string& str, BaseEntity& entity, std::vector<BaseCondition*>& list);
}  // namespace ConditionFactory

}  // namespace zorva::battle
