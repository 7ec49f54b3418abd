#pragma once

#include "base/OrderedMap.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

/// Values by `AttributeType` code.
using AttributeTable = OrderedMap<int, Fix64>;

}  // namespace zorva::battle
