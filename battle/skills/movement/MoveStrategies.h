#pragma once

#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

class MoveEntity;

/// A way to drive a movement record from outside. Bound to one record, which must outlive it.
class IMoveStrategy {
public:
    virtual ~IMoveStrategy() = default;

    virtual void StartMove(FixVector2 startPos, FixVector2 endPos) = 0;
    /// One frame, in seconds. The first call that finds no time left stops the record.
    virtual void Move(Fix64 deltaTime) = 0;

    Fix64 MoveTime;  ///< Seconds left.
};

/// Follows the parabola through both ends and a top one unit above the start, at a constant horizontal speed.
class ProjileStrategy final : public IMoveStrategy {
public:
    explicit ProjileStrategy(MoveEntity& entity) : m_entity(entity) {}

    void StartMove(FixVector2 startPos, FixVector2 endPos) override;
    void Move(Fix64 deltaTime) override;

private:
    void Init(FixVector2 pa, FixVector2 pb);
    void DoMove(Fix64 deltaTime);

    MoveEntity& m_entity;
    Fix64 a, b, c;  ///< y = a x^2 + b x + c
    Fix64 dir;
    Fix64 m_moveSpeed;
    Fix64 m_Height = Fix64::One;
};

/// Moves in a straight line by a fixed step per logic frame.
class TowardsStrategy final : public IMoveStrategy {
public:
    explicit TowardsStrategy(MoveEntity& entity) : m_entity(entity) {}

    void StartMove(FixVector2 startPos, FixVector2 endPos) override;
    void Move(Fix64 deltaTime) override;

private:
    void MoveTowards(Fix64 deltaTime);

    MoveEntity& m_entity;
    FixVector2 m_worldPos;
    Fix64 speedX;
    Fix64 speedY;
};

}  // namespace zorva::battle
