#pragma once

#include "battle/skills/bullets/BaseBullet.h"

namespace zorva::battle {

/// Shoves the units it meets to the last column, and harms only those it overlaps in the frame in which it stops.
class PushBullet final : public BaseBullet {
public:
    static constexpr int PUSH_BUFF = 2201;

    void Update(Fix64 deltaTime) override;

protected:
    void InitMoveEntity() override;
    bool OnHit(BaseEntity* baseEntity) override;

private:
    bool OnPushHit(BaseEntity* baseEntity);
    bool OnNormalHit(BaseEntity* baseEntity);
};

}  // namespace zorva::battle
