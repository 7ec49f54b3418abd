/*
 * Splits a parameter text into one field list per type number.
 */
#include "battle/skills/effects/EffectParamTable.h"

#include "base/Text.h"
#include "battle/core/BattleConstants.h"

namespace zorva::battle {

EffectParamTable::EffectParamTable(std::string_view text) {
    for (const std::string& item : Split(text, ConstValue::SplitterPipe)) {
        if (item.empty()) continue;
        FieldList fields(item, ConstValue::SplitterUnderscore);
        const int type = fields.Int(0);
        // Dropping the earlier item keeps types unique, so Find may stop at its first match. The
        // type is read before fields is moved.
        std::erase_if(items, [type](const auto& earlier) { return earlier.first == type; });
        items.emplace_back(type, std::move(fields));
    }
}

}  // namespace zorva::battle
