#pragma once

// The three ways in which a summoned zombie enters the field. The battle's arena owns them.
#include "base/Errors.h"
#include "battle/skills/summons/ISummonModeStrategy.h"
#include "battle/units/zombies/SubZombieEntity.h"

namespace zorva::battle {

/// Flies in on an arc from its offset position, for at most five seconds.
class FlyMode : public ISummonModeStrategy {
public:
    explicit FlyMode(SubZombieEntity* entity);

    void Start(MoveEntity* move, FixVector2 showPos, FixVector2 endPos) override;
    bool IsSummoning() override;
    void Move(Fix64 deltaTime) override;
    std::string_view GetMoveAnimation() override;
    FixVector2 GetWorldPos() override;

private:
    SubZombieEntity& m_entity;
    MoveEntity* m_move = nullptr;
    bool m_isSummoning = false;
    FixVector2 m_OffsetWorldPos;
    FixVector2 m_endPos;
    Fix64 m_limit;  ///< The flight time left at which the landing animation starts.
    Fix64 m_timeout{5};
};

/// Walks off from its show position at once.
class ImmediatelyMode : public ISummonModeStrategy {
public:
    explicit ImmediatelyMode(SubZombieEntity* entity) : m_entity(Require(entity)) {}

    void Start(MoveEntity* move, FixVector2 showPos, FixVector2 endPos) override;
    bool IsSummoning() override;
    void Move(Fix64 deltaTime) override;
    std::string_view GetMoveAnimation() override;
    FixVector2 GetWorldPos() override;

private:
    SubZombieEntity& m_entity;
};

/// Stands at its show position for a second before it walks.
class StandMode : public ISummonModeStrategy {
public:
    explicit StandMode(SubZombieEntity* entity) : m_entity(Require(entity)) {}

    void Start(MoveEntity* move, FixVector2 showPos, FixVector2 endPos) override;
    bool IsSummoning() override;
    void Move(Fix64 deltaTime) override;
    std::string_view GetMoveAnimation() override;
    FixVector2 GetWorldPos() override;

private:
    SubZombieEntity& m_entity;
    MoveEntity* m_move = nullptr;
    bool m_isSummoning = true;
    Fix64 m_leftTime = Fix64::One;
    FixVector2 m_endPos;
    Fix64 m_oldMoveSpeed;
};

}  // namespace zorva::battle
