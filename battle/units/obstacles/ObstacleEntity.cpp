/*
 * Runs obstacles, which stay in place and are marked for removal once their hit points are gone.
 * Init sets up the base entity, then the injury stages, and only then puts the obstacle on the
 * grid and shows it. A variant with a life time checks that first in every update and otherwise
 * behaves like a plain obstacle.
 */
#include "battle/units/obstacles/ObstacleEntity.h"

#include "base/Numbers.h"
#include "battle/core/ConfigRecords.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/SelectorTypes.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/AnimationKeys.h"

namespace zorva::battle {

void ObstacleEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::ObstacleEntity_Init, baseId, position, teamType);
    BaseEntity::Init(baseId, position, teamType);
    m_injuredState = &injuryStages;
    // Needs the attribute row, so BaseEntity::Init has to come first.
    injuryStages.InitInjuredState(Require(m_tDHeroAttribute), *this);
    UpdateInjuryStage();
    Battle().Grids->AddEntity(this);
    // Uses the zombies' base order plus its own Y, so obstacles are ordered on the same scale as
    // zombies.
    m_order = WrappingAdd(Y, EntityOrderType::Zombie);
    ShowInView();
}

void ObstacleEntity::OnInitAnim() {
    Trace(TraceId::ObstacleEntity_OnInitAnim);
    ChangeAnimation(AnimationKeys::APPEAR, 1);
}

void ObstacleEntity::PreUpdate() {
    Trace(TraceId::ObstacleEntity_PreUpdate);
}

void ObstacleEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::ObstacleEntity_Move, deltaTime);
}

void ObstacleEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::ObstacleEntity_Update, deltaTime);
    injuryStages.Update(deltaTime);
    IsDie = Attributes().isDie();
    // There is no death skill to wait for, so removal is requested in the same update that finds
    // the obstacle dead.
    if (IsDie) RemoveState = true;
}

bool ObstacleEntity::CheckCanAddBuff(const TDBuff*) {
    Trace(TraceId::ObstacleEntity_CheckCanAddBuff);
    return false;
}

void EffectObstacleEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::EffectObstacleEntity_Init, baseId, position, teamType);
    ObstacleEntity::Init(baseId, position, teamType);
    // The row is known to exist here, because ObstacleEntity::Init has already required it.
    m_lifeDuration = Fix64(m_tDHeroAttribute->lifeTime);
}

void EffectObstacleEntity::PreUpdate() {
    Trace(TraceId::EffectObstacleEntity_PreUpdate);
}

void EffectObstacleEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::EffectObstacleEntity_Move, deltaTime);
}

void EffectObstacleEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::EffectObstacleEntity_Update, deltaTime);
    // When the life time is used up, the ordinary update is skipped, so neither the stages nor the
    // death test run in that frame.
    if (!Expire(m_lifeDuration, deltaTime)) ObstacleEntity::Update(deltaTime);
}

void EffectObstacleEntity::OnPoolReset() {
    Trace(TraceId::EffectObstacleEntity_OnPoolReset);
    ObstacleEntity::OnPoolReset();
    m_lifeDuration = Fix64::Zero;
}

void NoAppearObstacleEntity::OnInitAnim() {
    // Does not call the base version, which is what would play the appearing animation.
    Trace(TraceId::NoAppearObstacleEntity_OnInitAnim);
}

}  // namespace zorva::battle
