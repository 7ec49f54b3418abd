/*
 * Sets up a summoned zombie in two stages and leaves its entry to a summon mode. Init stores the
 * positions and picks the mode; InitAttributeByHash then fills the attributes, creates the move
 * entity and starts the mode. Until the mode is done, Move also steps it, while Update is held
 * back. Where there is no mode, the calls go to ZombieEntity.
 */
#include "battle/units/zombies/SubZombieEntity.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/summons/CreateUnitInfo.h"
#include "battle/skills/summons/SummonStrategyFactory.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/MoveEntity.h"

namespace zorva::battle {

void SubZombieEntity::Init(const CreateUnitInfo& info, int teamType) {
    Trace(TraceId::SubZombieEntity_Init, teamType);
    // The positions are stored before the mode is created, because FlyMode copies the offset in
    // its constructor.
    m_showPos = info.pos;
    m_showGrid = Battle().Grids->GetXY(info.pos);
    m_offsetWorldPos = info.offsetWorldPos;
    m_callState = SummonStrategyFactory::GetSummonModeStrategy(info.mode, this);
    // Must precede the base Init, which reads the flag and would otherwise place the zombie before
    // the summoner's attributes have arrived.
    isNeedInitStartMove = !m_callState;
    ZombieEntity::Init(info.monsterId, info.gridIndex, teamType);
}

void SubZombieEntity::InitAttribute() {
    Trace(TraceId::SubZombieEntity_InitAttribute);
    if (!m_callState) ZombieEntity::InitAttribute();
}

void SubZombieEntity::InitAttributeByHash(const AttributeTable* attributes, bool setDefault) {
    Trace(TraceId::SubZombieEntity_InitAttributeByHash);
    if (!m_callState) return ZombieEntity::InitAttributeByHash(attributes, setDefault);
    if (!m_tDMonster) return;
    // The attributes come first, since SetMoveEntity reads the move speed from them.
    Attributes().Init(attributes, setDefault);
    SetMoveEntity(m_showGrid);
    InitInjuryStages();
}

void SubZombieEntity::SetMoveEntity(FixVector2 position) {
    Trace(TraceId::SubZombieEntity_SetMoveEntity, position);
    if (!m_callState) {
        TDBattleLog::Error("error id:{}", m_baseId);
        return ZombieEntity::SetMoveEntity(position);
    }
    // FlyMode starts at the offset position, the others at the show position. It must be set
    // before Start, where FlyMode uses it as the beginning of the flight.
    WorldPostion = m_callState->GetWorldPos();
    // Only the row of the show cell matters here: a zombie shown in row 3 heads for column 0 of
    // row 3.
    endPos = Grid().ServerToClientPos(Fix64::Zero, position.y);
    m_moveEntity = Take<MoveEntity>(PoolKey::MOVE_ENTITY);
    m_moveEntity->Init(MoveType::Projile, Attributes().GetAttribute(AttributeType::MoveSpeed), this);
    AddEntity();
    m_callState->Start(m_moveEntity, m_showPos, endPos);
}

bool SubZombieEntity::IsSummoning() const {
    return m_callState && m_callState->IsSummoning();
}

void SubZombieEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::SubZombieEntity_Move, deltaTime);
    // The mode goes first, so a walk that it starts is already in place when the base moves in the
    // same step.
    if (IsSummoning()) m_callState->Move(deltaTime);
    ZombieEntity::Move(deltaTime);
}

void SubZombieEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::SubZombieEntity_Update, deltaTime);
    // The whole frame of the base waits, including its check for death.
    if (!IsSummoning()) ZombieEntity::Update(deltaTime);
}

bool SubZombieEntity::HitCondition() {
    Trace(TraceId::SubZombieEntity_HitCondition);
    // With a mode, its progress alone decides; the base condition is not asked.
    return m_callState ? !IsSummoning() : ZombieEntity::HitCondition();
}

std::string_view SubZombieEntity::GetMoveAnimation() {
    return m_callState ? m_callState->GetMoveAnimation() : ZombieEntity::GetMoveAnimation();
}

FixVector2 SubZombieEntity::GetOffsetWorldPos() const {
    Trace(TraceId::SubZombieEntity_GetOffsetWorldPos);
    return m_offsetWorldPos;
}

FixVector2 SubZombieEntity::GetShowPos() const {
    Trace(TraceId::SubZombieEntity_GetShowPos);
    return m_showPos;
}

void SubZombieEntity::OnPoolReset() {
    Trace(TraceId::SubZombieEntity_OnPoolReset);
    // The base also turns isNeedInitStartMove back on, so the flag set by Init does not reach the
    // next use.
    ZombieEntity::OnPoolReset();
    m_showPos = m_showGrid = m_offsetWorldPos = FixVector2::Zero;
    m_callState = nullptr;
}

}  // namespace zorva::battle
