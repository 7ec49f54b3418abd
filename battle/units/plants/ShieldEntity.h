#pragma once

#include "battle/units/base/BaseEntity.h"
#include "battle/units/injury/InjuredStates.h"

namespace zorva::battle {

/// A pool of hit points that a plant's skill puts on its cell, or as a wall on its whole column.
class ShieldEntity : public BaseEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    /// The first call sets the hit points and their maximum; later ones refill.
    void SetShiledData(Fix64 shieldValue);

    int parentBaseId = 0;  ///< The plant that made the shield.

private:
    PlantInjuredState injuryStages;
    bool m_isInitAttribute = false;
};

}  // namespace zorva::battle
