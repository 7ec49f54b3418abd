/*
 * Brings a summoned zombie onto the field in one of three ways and then sends it walking to its
 * end position. SubZombieEntity asks for the first position, calls Start, and then calls Move in
 * each step while IsSummoning holds. Start must come first, because two of the modes keep the move
 * entity that their later calls require.
 */
#include "battle/units/summon/SummonModes.h"

#include "battle/core/Trace.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/MoveEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

// The offset is copied here, so the zombie must have stored it before the mode is created.
FlyMode::FlyMode(SubZombieEntity* entity) : m_entity(Require(entity)), m_OffsetWorldPos(m_entity.GetOffsetWorldPos()) {}

void FlyMode::Start(MoveEntity* move, FixVector2 showPos, FixVector2 endPos) {
    Trace(TraceId::FlyMode_Start, showPos, endPos);
    m_move = &Require(move);
    m_endPos = endPos;
    m_isSummoning = true;
    m_entity.StartMove(m_move, m_entity.WorldPostion, showPos, Fix64::Zero, Fix64MagicNumber::NUMBER_0P3,
                       MoveType::Projile);
    // Read after StartMove, when the move time still covers the whole flight: a flight of 1 second
    // gives a limit of 0.5.
    m_limit = m_move->m_moveTime * Fix64::Half;
}

std::string_view FlyMode::GetMoveAnimation() {
    Trace(TraceId::FlyMode_GetMoveAnimation);
    if (!m_isSummoning) return AnimationKeys::WALK;
    return m_move->m_moveTime <= m_limit ? AnimationKeys::STAND2 : AnimationKeys::FLY;
}

bool FlyMode::IsSummoning() {
    Trace(TraceId::FlyMode_IsSummoning);
    return m_isSummoning;
}

void FlyMode::Move(Fix64 deltaTime) {
    Trace(TraceId::FlyMode_Move, deltaTime);
    // The timeout is tested before it is reduced. With 5 left and steps of 1, five calls bring it
    // to 0 and the sixth ends the flight, unless the movement has ended earlier.
    if (Require(m_move).IsEnd || m_timeout <= Fix64::Zero) {
        m_isSummoning = false;
        m_entity.WalkTo(m_endPos);
    }
    m_timeout -= deltaTime;
}

FixVector2 FlyMode::GetWorldPos() {
    Trace(TraceId::FlyMode_GetWorldPos);
    return m_OffsetWorldPos;
}

void ImmediatelyMode::Start(MoveEntity*, FixVector2 showPos, FixVector2 endPos) {
    Trace(TraceId::ImmediatelyMode_Start, showPos, endPos);
    m_entity.WorldPostion = showPos;
    m_entity.WalkTo(endPos);
}

std::string_view ImmediatelyMode::GetMoveAnimation() {
    Trace(TraceId::ImmediatelyMode_GetMoveAnimation);
    return AnimationKeys::WALK;
}

FixVector2 ImmediatelyMode::GetWorldPos() {
    Trace(TraceId::ImmediatelyMode_GetWorldPos);
    return m_entity.GetShowPos();
}

bool ImmediatelyMode::IsSummoning() {
    Trace(TraceId::ImmediatelyMode_IsSummoning);
    return false;
}

// Nothing is left to do after Start. SubZombieEntity does not even call this, since the mode never
// reports that it is summoning.
void ImmediatelyMode::Move(Fix64 deltaTime) {
    Trace(TraceId::ImmediatelyMode_Move, deltaTime);
}

void StandMode::Start(MoveEntity* move, FixVector2 showPos, FixVector2 endPos) {
    Trace(TraceId::StandMode_Start, showPos, endPos);
    m_move = &Require(move);
    m_endPos = endPos;
    m_entity.WorldPostion = showPos;
    // The speed must be saved before it is set to zero, because Move gives it back when the wait
    // is over.
    m_oldMoveSpeed = m_move->MoveSpeed();
    m_move->SetMoveSpeed(Fix64::Zero);
    m_entity.ChangeAnimation(AnimationKeys::STAND2, 1);
}

std::string_view StandMode::GetMoveAnimation() {
    Trace(TraceId::StandMode_GetMoveAnimation);
    return AnimationKeys::WALK;
}

FixVector2 StandMode::GetWorldPos() {
    Trace(TraceId::StandMode_GetWorldPos);
    return m_entity.GetShowPos();
}

bool StandMode::IsSummoning() {
    Trace(TraceId::StandMode_IsSummoning);
    return m_isSummoning;
}

void StandMode::Move(Fix64 deltaTime) {
    Trace(TraceId::StandMode_Move, deltaTime);
    // The call that uses up the wait still returns; the next one starts the walk. With 1 left and
    // steps of 0.4, the fourth call restores the speed and sends the zombie off.
    if (m_leftTime > Fix64::Zero) {
        m_leftTime -= deltaTime;
        return;
    }
    m_isSummoning = false;
    Require(m_move).SetMoveSpeed(m_oldMoveSpeed);
    m_entity.WalkTo(m_endPos);
}

}  // namespace zorva::battle
