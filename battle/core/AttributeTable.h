#pragma once

#include <cstdint>

#include "base/OrderedMap.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

/// Attribute values by attribute type, in insertion order.
using AttributeTable = OrderedMap<int32_t, Fix64>;
/// The attributes of the embattled heroes by hero id, in insertion order.
using HeroAttributeTable = OrderedMap<int32_t, AttributeTable>;

}  // namespace zorva::battle
