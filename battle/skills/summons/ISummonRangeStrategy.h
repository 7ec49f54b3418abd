#pragma once

#include "fixmath/FixVector2.h"

namespace zorva::battle {

/// Decides where summoned units appear. Owned by the battle.
class ISummonRangeStrategy {
public:
    virtual ~ISummonRangeStrategy() = default;

    /// A world position.
    virtual FixVector2 GetSummonPos() = 0;
    /// A new cast begins.
    virtual void Reset() = 0;
};

}  // namespace zorva::battle
