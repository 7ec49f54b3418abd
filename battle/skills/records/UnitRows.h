#pragma once

#include "battle/core/TDDataManager.h"

namespace zorva::battle {

/// The two rows that make a unit kind.
struct UnitRows {
    const TDHero* hero = nullptr;
    const TDHeroAttribute* body = nullptr;  ///< Null when either row is missing.

    static UnitRows Find(int unitId) {
        const auto* hero = Tables().getBaseDataLONoLog<TDHero>(unitId);
        return {hero, hero ? Tables().getBaseDataLONoLog<TDHeroAttribute>(hero->tdHeroAttributeId) : nullptr};
    }
};

}  // namespace zorva::battle
