/*
 * Moves a point along a straight line or a ballistic arc and reports the stop to the view. `Init`
 * binds it to a unit, `StartMove` works out the step or velocity and the travel time, and `Move`
 * is then called once per logic frame. The remaining time, not the distance, decides the arrival.
 * Parts of the step are precomputed for one logic frame, so the results fit only that frame
 * length.
 */
#include "battle/units/base/MoveEntity.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/movement/TrajectoryHelper.h"
#include "battle/units/base/BaseEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void MoveEntity::OnPoolReset() {
    Trace(TraceId::MoveEntity_OnPoolReset);
    IsStart = IsMoving = IsEnd = false;
    m_isMoveX = m_isMoveY = false;
    v_MoveSpeed = m_moveTime = m_moveAngle = m_moveHigh = m_moveDirMinus = Fix64::Zero;
    StartPos = EndPos = m_moveDir = m_moveTowardsValue = m_volocity = FixVector2::Zero;
    v_MoveType = MoveType::None;
    TargetBoneName.reset();
    TargetGUID = -1;
    m_baseEntity = nullptr;
    taskMgr = nullptr;
    ParabolicSpeedRate = Fix64::One;
    BaseLivingObject::OnPoolReset();
}

// Opens both axes, which a pool reset leaves locked. The view queue is copied here, so the unit
// must already have its battle.
void MoveEntity::Init(int moveType, Fix64 moveSpeed, BaseEntity* baseEntity) {
    Trace(TraceId::MoveEntity_Init, moveType, moveSpeed);
    m_baseEntity = &Require(baseEntity);
    v_MoveSpeed = moveSpeed;
    v_MoveType = moveType;
    m_isMoveX = m_isMoveY = true;
    taskMgr = baseEntity->ViewQueue();
    WorldPostion = baseEntity->WorldPostion;
}

void MoveEntity::StartMove(FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high, int moveType) {
    Trace(TraceId::MoveEntity_StartMove, startPos, endPos, angle, high, moveType);
    v_MoveType = moveType;
    IsStart = IsMoving = true;
    IsEnd = false;
    // Cleared before the calculations below, which set it only when they can work out a travel
    // time.
    m_moveTime = Fix64::Zero;
    WorldPostion = StartPos = startPos;
    EndPos = endPos;
    m_moveAngle = angle;
    m_moveHigh = high;
    if (moveType == MoveType::Projile) CalculateProjile(high);
    if (moveType == MoveType::Towards) CalculateToward();
}

// Works out the launch velocity and flight time of the arc. It uses the gravity rate of this
// moment, so `SetParabolicSpeedRate` has to come before the start.
void MoveEntity::CalculateProjile(Fix64 high) {
    Trace(TraceId::MoveEntity_CalculateProjile, high);
    const FixVector4 arc =
        TrajectoryHelper::InitVelocity(StartPos, EndPos, high, Fix64MagicNumber::GRAVITY * ParabolicSpeedRate);
    m_volocity = {arc.x, arc.y};
    m_moveTime = arc.z;
    m_moveDirMinus = Fix64MagicNumber::GRAVITY * TDBattleData::OneLogicFrameTs * ParabolicSpeedRate;
}

void MoveEntity::CalculateToward() {
    Trace(TraceId::MoveEntity_CalculateToward);
    const FixVector2 way = EndPos - StartPos;
    m_moveDir = way.GetNormalized();
    // Avoids a division by zero. At speed zero the time stays zero, so the next `Move` puts the
    // point straight on `EndPos`.
    if (v_MoveSpeed != Fix64::Zero) m_moveTime = way.Magnitude() / v_MoveSpeed;
    const Fix64 stride = v_MoveSpeed * TDBattleData::OneLogicFrameTs;
    // A locked axis gets no step, but the arrival still sets both coordinates to the end point.
    m_moveTowardsValue = {m_isMoveX ? stride * m_moveDir.x : Fix64::Zero,
                          m_isMoveY ? stride * m_moveDir.y : Fix64::Zero};
}

void MoveEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::MoveEntity_Move, deltaTime);
    if (!IsStart) return;
    if (v_MoveType == MoveType::Towards) {
        // The step is fixed per call; `deltaTime` only runs down the clock.
        WorldPostion += m_moveTowardsValue;
    } else {
        WorldPostion = TrajectoryHelper::NextPosition(WorldPostion, m_volocity,
                                                      Fix64MagicNumber::GRAVITY * ParabolicSpeedRate, deltaTime);
        // Changed after the position, so this frame still flies with the velocity it began with.
        m_volocity.y += m_moveDirMinus;
    }
    m_moveTime = Fix64::FastSub(m_moveTime, deltaTime);
    if (m_moveTime <= Fix64::Zero) {
        // Lands exactly on the end point, whatever rounding the steps have gathered. It must come
        // before `Stop`, which sends this position to the view.
        WorldPostion = EndPos;
        Stop(false);
    }
}

// Ends the move where it stands. The view is addressed by the unit's guid, not the movement's own,
// and an unbound movement tells it nothing.
void MoveEntity::Stop(bool ignorePlayAnim) {
    Trace(TraceId::MoveEntity_Stop);
    IsStart = IsMoving = false;
    IsEnd = true;
    if (m_baseEntity)
        TaskCommandManager::ChangeMoveState(m_baseEntity->Guid, false, WorldPostion, taskMgr, ignorePlayAnim);
}

void MoveEntity::SetMoveSpeed(Fix64 value) {
    v_MoveSpeed = value;
    // Step and time were worked out for the old speed, so a running move has to be started anew
    // from its present position.
    if (IsStart) StartMove(WorldPostion, EndPos, Fix64::Zero, Fix64::Zero, MoveType::Towards);
}

void MoveEntity::SetParabolicSpeedRate(Fix64 value) {
    Trace(TraceId::MoveEntity_SetParabolicSpeedRate, value);
    ParabolicSpeedRate = value > Fix64::Zero ? value : Fix64::One;
}

}  // namespace zorva::battle
