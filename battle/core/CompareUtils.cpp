/*
 * Orders units by world x alone, so units level in x compare equal.
 */
#include "battle/core/CompareUtils.h"

#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

int32_t CompareUtils::Cmp(const BaseEntity* a, const BaseEntity* b) {
    return Require(a).WorldPostion.x.CompareTo(Require(b).WorldPostion.x);
}

}  // namespace zorva::battle
