#pragma once

#include "battle/core/AttributeTable.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

class BaseAttribute;
class TDBattleData;

/// One summoned unit, as decided at the harm point of the cast. It may be created frames later.
struct CreateUnitInfo {
    int monsterId = 0;
    const AttributeTable* arrtibute = nullptr;  ///< Only for an ordinary zombie on a cell.
    TDBattleData* td = nullptr;
    const BaseAttribute* const* casterAttr = nullptr;  ///< Live while the caster exists, then as it left them.
    int guid = -1;                                     ///< The caster.
    int mode = 0;                                      ///< A SummonModeType.
    FixVector2 pos;
    FixVector2 offsetWorldPos;  ///< Where the caster's shots start, and so where a flying entry starts.
    FixVector2 gridIndex;       ///< The caster's cell.
    Fix64 delayTime;
};

}  // namespace zorva::battle
