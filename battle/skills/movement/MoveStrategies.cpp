/*
 * Works out a movement record's position frame by frame, on a parabola or a straight line.
 * StartMove takes the speed from the record and derives the path and MoveTime, so it must run
 * before Move. Each Move then writes WorldPostion and uses up MoveTime.
 */
#include "battle/skills/movement/MoveStrategies.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/units/base/MoveEntity.h"

namespace zorva::battle {

void ProjileStrategy::StartMove(FixVector2 startPos, FixVector2 endPos) {
    Trace(TraceId::ProjileStrategy_StartMove, startPos, endPos);
    m_moveSpeed = m_entity.v_MoveSpeed;
    Init(startPos, endPos);
}

void ProjileStrategy::Init(FixVector2 pa, FixVector2 pb) {
    Trace(TraceId::ProjileStrategy_Init, pa, pb);
    const Fix64 width = Fix64::Abs(pa.x - pb.x);
    // Equal x values would make the divisors of both a and b zero.
    if (width <= Fix64::IgnoreValue) return;
    dir = pb.x > pa.x ? Fix64::One : -Fix64::One;

    // The curve passes through this point halfway along, but it is the peak only when both ends
    // are level.
    const FixVector2 top(pa.x + width * dir / 2, pa.y + m_Height);
    const Fix64 squaresToEnd = pa.x * pa.x - pb.x * pb.x;
    const Fix64 squaresToTop = pa.x * pa.x - top.x * top.x;
    // From (0, 0) to (4, 0) with height 1 the top is (2, 1), which gives b = 1, a = -0.25 and c =
    // 0. At speed 2 the flight takes 2 seconds.
    b = ((pa.y - top.y) * squaresToEnd - (pa.y - pb.y) * squaresToTop) /
        ((pa.x - top.x) * squaresToEnd - (pa.x - pb.x) * squaresToTop);
    a = ((pa.y - pb.y) - b * (pa.x - pb.x)) / squaresToEnd;
    c = pa.y - a * pa.x * pa.x - b * pa.x;
    MoveTime = width / m_moveSpeed;
}

void ProjileStrategy::Move(Fix64 deltaTime) {
    Trace(TraceId::ProjileStrategy_Move, deltaTime);
    if (MoveTime <= 0) return m_entity.Stop(false);
    DoMove(deltaTime);
    MoveTime -= deltaTime;
}

void ProjileStrategy::DoMove(Fix64 deltaTime) {
    Trace(TraceId::ProjileStrategy_DoMove, deltaTime);
    // The x is read back from the record and y follows from the curve, so rounding in y does not
    // add up over the frames.
    const Fix64 x = m_entity.WorldPostion.x + deltaTime * m_moveSpeed * dir;
    m_entity.WorldPostion = {x, a * Fix64::Pow(x, Fix64::Two) + b * x + c};
}

void TowardsStrategy::StartMove(FixVector2 startPos, FixVector2 endPos) {
    Trace(TraceId::TowardsStrategy_StartMove, startPos, endPos);
    const Fix64 speed = m_entity.v_MoveSpeed;
    const FixVector2 path = endPos - startPos;
    // Progress counts from the record's current position, while direction and duration come from
    // the two arguments.
    m_worldPos = m_entity.WorldPostion;
    m_entity.m_moveDir = path.GetNormalized();
    if (speed != 0) MoveTime = path.Magnitude() / speed;

    const FixVector2 step = m_entity.m_moveDir * (speed * TDBattleData::OneLogicFrameTs);
    speedX = m_entity.m_isMoveX ? step.x : Fix64::Zero;
    speedY = m_entity.m_isMoveY ? step.y : Fix64::Zero;
}

void TowardsStrategy::Move(Fix64 deltaTime) {
    Trace(TraceId::TowardsStrategy_Move, deltaTime);
    if (MoveTime <= 0) return m_entity.Stop(false);
    MoveTowards(deltaTime);
    MoveTime -= deltaTime;
}

// The distance per call was fixed in StartMove for one logic frame; deltaTime only runs down
// MoveTime and does not scale the step.
void TowardsStrategy::MoveTowards(Fix64 deltaTime) {
    Trace(TraceId::TowardsStrategy_MoveTowards, deltaTime);
    m_worldPos += FixVector2(speedX, speedY);
    m_entity.WorldPostion = m_worldPos;
}

}  // namespace zorva::battle
