#pragma once

#include "battle/core/PoolObject.h"

namespace zorva::battle {

/// A pooled object with a guid. Like every pooled object it is owned by the battle's arena.
class BaseObject : public PoolObject {
public:
    void OnPoolReset() override;

    int Guid = -1;  ///< -1 while unassigned.
};

}  // namespace zorva::battle
