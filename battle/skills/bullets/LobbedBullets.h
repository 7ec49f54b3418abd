#pragma once

#include "battle/skills/bullets/BaseBullet.h"

namespace zorva::battle {

// The bullets whose flight only the view draws: the logic waits for the landing.

/// Lands on the unit it was aimed at, wherever that unit is by then.
class ProjileBullet : public BaseBullet {
public:
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

protected:
    void InitMoveEntity() override;

    /// Starts the wait for a flight to `landing`. The view follows `target`, or without one flies to `landing`.
    void Lob(FixVector2 landing, Fix64 high, BaseEntity* target);
    void WaitForLanding(Fix64 deltaTime);

private:
    Fix64 m_delayTime;  ///< Milliseconds until the landing.
};

/// Has no pool key, so no table can name it.
class ShuangguaiMonsterBullet final : public ProjileBullet {};

/// Lands on a cell and harms everything in it, on both sides, except its caster.
class GridProjileBullet final : public ProjileBullet {
public:
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    FixVector2 TargetGridIndex;  ///< Set before the bullet is initialised.

protected:
    void InitMoveEntity() override;
    void Fire(int targetGuid) override;
};

/// A splash fragment: it takes hit points directly, without defence, buffs or further splash.
class SpurtingBullet final : public ProjileBullet {
public:
    void StartInit(TDSkillHarmVo* vo, FixVector2 startPos);

    void InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;

protected:
    void InitMoveEntity() override;
    void Fire(int targetGuid) override;
};

}  // namespace zorva::battle
