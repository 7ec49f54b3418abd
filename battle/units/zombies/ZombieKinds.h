#pragma once

// The zombie kinds that change only a step or two of the plain zombie.
#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

class HornZombieEntity : public ZombieEntity {};

/// Changes rows when it is displaced, so its cell follows it in both axes.
class BaboonZombie : public ZombieEntity {
public:
    void Move(Fix64 deltaTime) override;

private:
    void FollowWalkOnGrid() override { FollowOnGridInBothAxes(); }
};

/// Does not attack while a sandstorm hides it.
class SandstormZombieEntity : public ZombieEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void DoNormalSkill(Fix64 deltaTime) override;
};

/// Sneaks in with a sandstorm, then takes a second to show itself before it walks on.
class IceGhostZombieEntity : public ZombieEntity {
public:
    using ZombieEntity::StartMove;

    void Init(int baseId, FixVector2 position, int teamType) override;
    void Update(Fix64 deltaTime) override;
    void DoNormalSkill(Fix64 deltaTime) override;
    void PlayAppearAni() override;
    void ChangeAnimation(std::string_view animationName, int changeCount) override;
    void StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 end, Fix64 angle, Fix64 high) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    bool InAppearing = false;
    Fix64 m_AppearCountdown;
};

/// Appears at the foremost plant of its row and starts walking when its set-up wait ends; without a wait, never.
class TimboZombieEntity : public ZombieEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void CoolSetWaitTime(Fix64 deltaTime) override;
    bool HitCondition() override;
};

/// Leaves when its life time is used up.
class LifeTimeZombieEntity : public ZombieEntity {
public:
    void Init(int baseId, FixVector2 position, int teamType) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

private:
    Fix64 m_lifeDuration;
};

}  // namespace zorva::battle
