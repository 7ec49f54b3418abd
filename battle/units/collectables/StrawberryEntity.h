#pragma once

#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

/// Lies on the field for ten seconds; a touch adds it to the player's strawberries.
class StrawberryEntity : public BaseEntity {
public:
    /// `position` is a world position.
    void Init(int baseId, FixVector2 position, int teamType) override;
    void Update(Fix64 deltaTime) override;
    void OnTouch() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    Fix64 m_liveTime;
};

}  // namespace zorva::battle
