#pragma once

#include <string>

#include "battle/units/components/ComponentBase.h"

namespace zorva::battle::ComponentFactory {

/// Throws for a key that names no component.
PoolKey GetPoolKey(eComType typeKey);
/// Adds the components of a `comTypeList` text to a unit.
void Parse(BaseEntity& entity, const std::string& comStr);

}  // namespace zorva::battle::ComponentFactory
