/*
 * Turns a unit's condition text into condition objects, in the order of the text. The number that
 * opens an item picks the class, and the object then reads the rest of the item itself.
 */
#include "battle/units/conditions/ConditionFactory.h"

#include "battle/core/BattleContext.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/skills/conditions/BaseCondition.h"
#include "battle/skills/conditions/ClickCondition.h"
#include "battle/skills/conditions/HpPctCondition.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/conditions/CondAlwaysTrue.h"
#include "battle/units/conditions/CondRandomWithWeight.h"

namespace zorva::battle {

namespace {

BaseCondition* NewCondition(int type) {
    switch (type) {
        case ConditionType::HP_PCT_TEST: return New<HpPctCondition>();
        case ConditionType::ALWARYS_TRUE: return New<CondAlwaysTrue>();
        case ConditionType::RANDOM_WITH_WEIGHT: return New<CondRandomWithWeight>();
        case ConditionType::CLICK_TEST: return New<ClickCondition>();
        // An unknown type throws instead of being skipped.
        default: Throw<KeyError>("There is no condition skill of type {}", type);
    }
}

}  // namespace

// Appends to the list without clearing it. If an item has an unknown type, the conditions made
// before it are already in the list.
void ConditionFactory::ParseConditionSkill(const std::string& str, BaseEntity& entity,
                                           std::vector<BaseCondition*>& list) {
    Trace(TraceId::ConditionFactory_ParseConditionSkill);
    if (str.empty()) return;
    const FieldList& items = TDBattleData::ParseWithCache(str, '|');
    for (int i = 0; i < items.size(); ++i) {
        // For example, "2_1_40|3_50_7_50_0" gives a CondAlwaysTrue and then a
        // CondRandomWithWeight.
        BaseCondition* condition = NewCondition(TDBattleData::ParseWithCache(items.Text(i), '_').Int(0));
        // The item is passed whole, type number included, so a Parse has to skip field 0.
        condition->Parse(&entity, items.Text(i));
        list.push_back(condition);
    }
}

}  // namespace zorva::battle
