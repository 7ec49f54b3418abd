#pragma once

#include "battle/skills/bullets/BaseBullet.h"

namespace zorva::battle {

// The bullets that differ from the base bullet only in where they fly.

/// The base bullet under a name of its own.
class TowardsBullet final : public BaseBullet {};

/// Has no pool key, so no table can name it.
class CrossBullet final : public BaseBullet {};

/// Flies to the last column but one, or to the last when its caster stands that far out.
class TowardsMultipleCollisionBullet final : public BaseBullet {
protected:
    void InitMoveEntity() override;
};

/// Flies to an end point at an angle; its skill sets both before the bullet is initialised.
class HornetsBullet final : public BaseBullet {
public:
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    FixVector2 m_endPos;

protected:
    void InitMoveEntity() override;
};

/// Flies two straight legs.
class AirHikeBullet final : public BaseBullet {
public:
    /// Takes effect only before the bullet is initialised.
    void SetEndPos(FixVector2 pos1, FixVector2 pos2);

    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

protected:
    void InitMoveEntity() override;

private:
    FixVector2 endPos1;
    FixVector2 endPos2;
    int stage = 0;
};

}  // namespace zorva::battle
