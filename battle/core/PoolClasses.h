#pragma once

#include "battle/core/Arena.h"
#include "battle/core/PoolObject.h"

namespace zorva::battle {

/// A new object of the key's class, not yet bound to a pool. Throws for a key without a class.
PoolObject* ConstructPoolObject(PoolKey key, Arena& arena);

}  // namespace zorva::battle
