/*
 * Builds a unit's components from text in two splits, first into items at '|' and then into fields
 * at '_'.
 */
#include "battle/units/components/ComponentFactory.h"

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

PoolKey ComponentFactory::GetPoolKey(eComType typeKey) {
    // Indexed by the enum value, so the entries must keep the order of eComType.
    constexpr PoolKey byTypeKey[ComTypeCount] = {
        PoolKey::ComFSM,           PoolKey::ComMoveStateData,
        PoolKey::ComHoneyStorage,  PoolKey::ComDash,
        PoolKey::ComParrotPicking, PoolKey::ComRiderCharge,
        PoolKey::ComData,          PoolKey::ComBananaMonkeyData,
        PoolKey::ComMoveToTarget,  PoolKey::ComAlienBossRecycleBullet,
    };
    return At(byTypeKey, static_cast<int>(typeKey));
}

void ComponentFactory::Parse(BaseEntity& entity, const std::string& comStr) {
    const FieldList& items = TDBattleData::ParseWithCache(comStr, '|');
    for (int i = 0; i < items.size(); ++i) {
        const FieldList fields(ActionUtil::Split(items.Text(i), '_'));
        const auto typeKey = static_cast<eComType>(fields.Int(0));
        // Added before it is parsed, because some Parse overrides, such as those of ComFSM and
        // ComData, require an owner.
        entity.AddComponent(typeKey, GetPoolKey(typeKey))->Parse(fields);
    }
}

}  // namespace zorva::battle
