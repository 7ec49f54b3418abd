#pragma once

#include "battle/units/base/BaseEntity.h"
#include "battle/units/injury/InjuredStates.h"

namespace zorva::battle {

/// Stands on cells and blocks planting until its hit points are gone. It takes no buffs.
class ObstacleEntity : public BaseEntity {
public:
    void ListFields(EntityFields& fields) const override;
    void Init(int baseId, FixVector2 position, int teamType) override;
    void PreUpdate() override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    bool CheckCanAddBuff(const TDBuff* bufflo) override;
    virtual void OnInitAnim();

private:
    ObstacleInjuredState injuryStages;
};

/// An obstacle that leaves when its life time is used up.
class EffectObstacleEntity : public ObstacleEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void PreUpdate() override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    Fix64 m_lifeDuration;
};

/// An obstacle that is there from the start, without an appearing animation.
class NoAppearObstacleEntity : public ObstacleEntity {
public:
    void OnInitAnim() override;
};

}  // namespace zorva::battle
