#pragma once

#include "battle/skills/bullets/BaseBullet.h"

namespace zorva::battle {

/// Flies out and back, and can hit each unit once on either leg. Hits never end it; using up the hit count
/// only makes it turn early.
class BoomerangBullet final : public BaseBullet {
public:
    void InitBullet(TDSkillHarmVo* vo, FixVector2 otherOffset, Fix64 gridY, int baseID) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

protected:
    void InitMoveEntity() override;
    bool OnHit(BaseEntity* baseEntity) override;
    void Fire(int targetGuid) override;

private:
    static constexpr int ReturnDelayFrames = 3;

    void ReadPassMultipliers();
    void ChangeMoveDir();

    FixVector2 m_startPoint;
    Fix64 m_normalPct;
    Fix64 m_backPct;
    Fix64 m_dynAtkVal;
    bool m_bStartReturnDelay = false;
    int m_backDelayCnt = ReturnDelayFrames;
};

}  // namespace zorva::battle
