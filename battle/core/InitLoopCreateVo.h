#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "battle/core/AttributeTable.h"
#include "battle/core/PoolObject.h"

namespace zorva::battle {

/// One initial unit of a level and, when it has a cool time and a count, its repeated creation. Pooled.
class InitLoopCreateVo final : public PoolObject {
public:
    void OnPoolReset() override;

    int32_t heroId = 0;
    /// The team.
    int32_t type = 0;
    Fix64 currentCoolTime{};
    int32_t coolTime = 0;
    int32_t count = 0;
    AttributeTable attributeTable;
    /// The position as the level writes it. Despite the names, `row` is x and `colunm` is y.
    std::string row;
    std::string colunm;
};

/// Orders position keys such as "10_2" character by character, with '_' < '-' < '.' < digits and a prefix first. It
/// fixes the guids of the initial units and the indices that a level's conditions name.
struct PositionKeyOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

using InitEntityMap = std::map<std::string, InitLoopCreateVo*, PositionKeyOrder>;
/// The repeating entries by unit id.
using LoopCreatorMap = std::map<int32_t, InitLoopCreateVo*>;

}  // namespace zorva::battle
