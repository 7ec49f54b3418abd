#pragma once

#include "fixmath/Fix64.h"

namespace zorva::battle {

/// The planting cool-down of one card, in milliseconds. Owned by the battle state.
struct PlantCoolVo {
    int heroId = 0;
    Fix64 coolTime;
    Fix64 currentCoolTime;  ///< Above zero while the card cools.
    int count = 0;          ///< Uses left, for a card with a limit.
};

}  // namespace zorva::battle
