/*
 * Gives straight-flying bullets their own end points and leaves the choice and handling of hits to
 * the base class. Each InitMoveEntity takes a movement record before it starts the walk; the
 * two-leg bullet also replaces Update to begin its second leg when the first one ends.
 */
#include "battle/skills/bullets/StraightBullets.h"

#include "battle/core/Trace.h"

namespace zorva::battle {

void TowardsMultipleCollisionBullet::InitMoveEntity() {
    Trace(TraceId::TowardsMultipleCollisionBullet_InitMoveEntity);
    TakeRowMovement();
    WalkTo(PointInColumn(FarColumn()));
}

void HornetsBullet::InitMoveEntity() {
    Trace(TraceId::HornetsBullet_InitMoveEntity);
    TakeMovement();
    // The angle is passed on from m_rotateV3, so it must be set before this runs.
    StartMove(m_moveEntity, WorldPostion, m_endPos, m_rotateV3.z, Fix64::Zero);
}

void HornetsBullet::OnPoolReset() {
    Trace(TraceId::HornetsBullet_OnPoolReset);
    BaseBullet::OnPoolReset();
    m_endPos = FixVector2::Zero;
}

void AirHikeBullet::SetEndPos(FixVector2 pos1, FixVector2 pos2) {
    Trace(TraceId::AirHikeBullet_SetEndPos, pos1, pos2);
    endPos1 = pos1;
    endPos2 = pos2;
}

void AirHikeBullet::InitMoveEntity() {
    Trace(TraceId::AirHikeBullet_InitMoveEntity);
    stage = 0;
    TakeMovement();
    WalkTo(endPos1);
}

void AirHikeBullet::Update(Fix64 deltaTime) {
    Trace(TraceId::AirHikeBullet_Update, deltaTime);
    if (RemoveState) return;
    if (!HasStopped()) {
        // Hits are tested only while the bullet moves; the frame that switches legs and the one
        // that ends the flight test none.
        TestHit();
    } else if (stage == 0) {
        stage = 1;
        WalkTo(endPos2);
    } else {
        RemoveState = true;
    }
}

void AirHikeBullet::OnPoolReset() {
    Trace(TraceId::AirHikeBullet_OnPoolReset);
    endPos1 = endPos2 = FixVector2::Zero;
    stage = 0;
    BaseBullet::OnPoolReset();
}

}  // namespace zorva::battle
