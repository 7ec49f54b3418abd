#pragma once

#include <string_view>
#include <vector>

#include "fixmath/Fix64.h"

namespace zorva::battle {

class BaseBuff;
class BaseEntity;
class FieldList;
struct TDHero;

/// The first field of an item of a buff's `conditionValue` column.
namespace BuffConditionType {
inline constexpr int None = 0;
inline constexpr int Link = 1;
inline constexpr int LifeType = 3;  ///< Read by the buff itself; it has no condition object.
inline constexpr int AddPct = 4;
inline constexpr int SubTypeAttack = 6;
}  // namespace BuffConditionType

/// Changes how a buff behaves. Owned by the battle's arena.
class BaseBuffCondition {
public:
    virtual ~BaseBuffCondition() = default;

    virtual void Parse(BaseBuff& baseBuff, const FieldList& fields);
    /// Runs before every pass of the buff, the last one too.
    virtual void Exe();
    virtual void OnAttack(const TDHero* casterHeroLo);
};

namespace BuffConditionFactory {
/// Appends the conditions of a `conditionValue` text; items of other types are skipped.
void ParseCondition(std::string_view str, BaseBuff& baseBuff, std::vector<BaseBuffCondition*>& list);
}  // namespace BuffConditionFactory

}  // namespace zorva::battle
