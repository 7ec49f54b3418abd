/*
 * Adjusts single steps of the plain zombie's life and hands the rest to ZombieEntity. Attacks are
 * held back during a sneak, walking and animations during an appearance, and set-up or updates are
 * changed around the base call. Waits are counted down or up from the frame time, and the state
 * they use decides which base steps run. Kinds that add such state here clear it again in
 * OnPoolReset, after the base class.
 */
#include "battle/units/zombies/ZombieKinds.h"

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/MoveEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void BaboonZombie::Move(Fix64 deltaTime) {
    Trace(TraceId::BaboonZombie_Move, deltaTime);
    // Calls Walk and not ZombieEntity::Move, which would write a second trace point. The different
    // behaviour comes from the FollowWalkOnGrid override.
    Walk(deltaTime);
}

void SandstormZombieEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::SandstormZombieEntity_Init, baseId, position, teamType);
    ZombieEntity::Init(baseId, position, teamType);
}

void SandstormZombieEntity::DoNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::SandstormZombieEntity_DoNormalSkill, deltaTime);
    if (!InSneak) ZombieEntity::DoNormalSkill(deltaTime);
}

void IceGhostZombieEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::IceGhostZombieEntity_Init, baseId, position, teamType);
    ZombieEntity::Init(baseId, position, teamType);
}

void IceGhostZombieEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::IceGhostZombieEntity_Update, deltaTime);
    if (InAppearing) {
        // Counted before the base update, so the frame that uses up the time already runs as a
        // normal one. From 1000 in steps of 100, the tenth update reaches 0 and ends the
        // appearance.
        m_AppearCountdown -= deltaTime;
        InAppearing = m_AppearCountdown > Fix64::Zero;
    }
    ZombieEntity::Update(deltaTime);
}

void IceGhostZombieEntity::DoNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::IceGhostZombieEntity_DoNormalSkill, deltaTime);
    if (!InSneak) ZombieEntity::DoNormalSkill(deltaTime);
}

void IceGhostZombieEntity::PlayAppearAni() {
    Trace(TraceId::IceGhostZombieEntity_PlayAppearAni);
    // Set before ChangeAnimation, which from then on lets nothing but the appear animation
    // through.
    InAppearing = true;
    InSneak = false;
    m_AppearCountdown = Fix64MagicNumber::ONE_THOUSAND;
    ChangeAnimation(AnimationKeys::APPEAR, 1);
}

void IceGhostZombieEntity::ChangeAnimation(std::string_view animationName, int changeCount) {
    if (InAppearing && animationName != AnimationKeys::APPEAR) return;
    // The animation already shown is not restarted, unless an attack is playing.
    if (IsPlayingAttack() || m_animationName != animationName) PlayAnimation(animationName, changeCount);
}

void IceGhostZombieEntity::StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 end, Fix64 angle, Fix64 high) {
    Trace(TraceId::IceGhostZombieEntity_StartMove, startPos, end, angle, high);
    // A start requested during the appearance is dropped, not remembered.
    if (!InAppearing) ZombieEntity::StartMove(entity, startPos, end, angle, high);
}

void IceGhostZombieEntity::OnPoolReset() {
    Trace(TraceId::IceGhostZombieEntity_OnPoolReset);
    ZombieEntity::OnPoolReset();
    InAppearing = false;
    m_AppearCountdown = Fix64::Zero;
}

void TimboZombieEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::TimboZombieEntity_Init, baseId, position, teamType);
    // Settled before the base set-up, which receives the position. With tall plants in columns 9
    // and 7 the zombie appears in 9; with none in 9 to 6 it keeps the column it was given.
    if (const auto column = FindForemostPlantColumn(*Battle().Grids, static_cast<int>(position.y)))
        position.x = Fix64(*column);
    isNeedInitStartMove = false;
    ZombieEntity::Init(baseId, position, teamType);
    // Enters the grid now, while CoolSetWaitTime leaves the movement until the wait is over.
    // Without a monster row there is nothing to enter.
    if (m_tDMonster) AddEntity();
}

void TimboZombieEntity::CoolSetWaitTime(Fix64 deltaTime) {
    Trace(TraceId::TimboZombieEntity_CoolSetWaitTime, deltaTime);
    if (!m_waitMs) return;
    m_createMs += deltaTime;
    ChangeAnim(AnimationKeys::APPEAR);
    // With a wait of 500 and steps of 200, the sum reaches 200, 400 and 600, so the third call
    // starts the walk. Clearing m_waitMs keeps later calls from starting it again.
    if (m_createMs < m_setwaitms) return;
    m_waitMs = false;
    InitMoveEntity(GridIndex);
    OnSetMoveEntityEnd();
}

bool TimboZombieEntity::HitCondition() {
    Trace(TraceId::TimboZombieEntity_HitCondition);
    // The hit phase matters only during the wait; afterwards the condition holds in any phase.
    return !m_waitMs || hitphase != HitPhaseType::SetNO;
}

void LifeTimeZombieEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::LifeTimeZombieEntity_Init, baseId, position, teamType);
    ZombieEntity::Init(baseId, position, teamType);
    if (m_tDMonster) m_lifeDuration = Fix64(Require(m_tDHeroAttribute).lifeTime);
}

void LifeTimeZombieEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::LifeTimeZombieEntity_Update, deltaTime);
    // Once the life time has expired, the base update is skipped.
    if (!Expire(m_lifeDuration, deltaTime)) ZombieEntity::Update(deltaTime);
}

void LifeTimeZombieEntity::OnPoolReset() {
    Trace(TraceId::LifeTimeZombieEntity_OnPoolReset);
    ZombieEntity::OnPoolReset();
    m_lifeDuration = Fix64::Zero;
}

}  // namespace zorva::battle
