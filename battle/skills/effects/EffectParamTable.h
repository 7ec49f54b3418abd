#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/FieldList.h"
#include "battle/skills/effects/EffectParamParseType.h"

namespace zorva::battle {

/// The extra rules of a skill effect row, by type number. Owned by the battle's cache and never changed;
/// skills and harm records only point at it.
class EffectParamTable {
public:
    /// Reads items such as "2_0.3_2|5_0.5_0.2". Of two items of one type the later one holds.
    explicit EffectParamTable(std::string_view text);

    /// The item's fields, field 0 being the type; null when there is none.
    const FieldList* Find(int type) const {
        for (const auto& [itemType, fields] : items) {
            if (itemType == type) return &fields;
        }
        return nullptr;
    }

private:
    std::vector<std::pair<int, FieldList>> items;
};

/// Looks a parameter up in a table that may be missing.
inline const FieldList* FindEffectParam(const EffectParamTable* table, int type) {
    return table ? table->Find(type) : nullptr;
}

}  // namespace zorva::battle
