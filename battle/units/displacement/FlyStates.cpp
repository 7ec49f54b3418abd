/*
 * Creates the state for a displacement type and carries out the movement. The factory binds a new
 * state to its zombie and buff before returning it, so DoFly can rely on both. DoFly marks the
 * zombie as flying, works out a target in world units from grid cells and starts the move.
 * FinishFly then settles the zombie: it removes the buff, takes the zombie off the field or puts
 * its walk back in order.
 */
#include "battle/units/displacement/FlyStates.h"

#include "battle/core/BattleContext.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/skills/movement/ForcedMovement.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/zombies/ZombieEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace {

// A parameter that holds a buff instead of a number throws CastError.
Fix64 NumberOf(FlyParam param) {
    const Fix64* number = std::get_if<Fix64>(&param);
    if (!number) Throw<CastError>("This displacement starts from a number");
    return *number;
}

BaseFlyState* NewFlyState(int flyType) {
    switch (flyType) {
        case FlyStateType::BEAT_BACK: return New<BeatBack>();
        case FlyStateType::PULL: return New<PullFly>();
        case FlyStateType::PUSH: return New<PushFly>();
        case FlyStateType::BEAT_FLY: return New<BeatFly>();
        case FlyStateType::SANDSTORM: return New<SandstormFly>();
        case FlyStateType::BABOON_FLY: return New<BaboonFly>();
        default: return New<BaseFlyState>();
    }
}

}  // namespace

BaseFlyState* FlyStateFactory::GetFlyState(ZombieEntity* entity, int flyType, int buffId) {
    Trace(TraceId::FlyStateFactory_GetFlyState, flyType, buffId);
    BaseFlyState* state = NewFlyState(flyType);
    state->Init(entity, buffId);
    return state;
}

void BeatBack::DoFly(FlyParam distance) {
    Trace(TraceId::BeatBack_DoFly);
    SetFlyState();
    // The limit is the distance left to column 10: from column 8, a push of 3 cells becomes min(10
    // - 8, 3) = 2.
    const Fix64 cells = Fix64::Min(Fix64MagicNumber::TEN - m_entity->GridIndex.x, NumberOf(distance));
    const FixVector2 start = m_entity->WorldPostion;
    const FixVector2 end(start.x + cells * m_entity->Battle().Grids->ClientCellSize.x, start.y);
    m_entity->StartMove(m_entity->m_moveEntity, start, end, Fix64::Zero, Fix64MagicNumber::NUMBER_0P1,
                        MoveType::Projile);
}

void BeatBack::FinishFly() {
    Trace(TraceId::BeatBack_FinishFly);
    BaseFlyState::FinishFly();
}

void BeatFly::DoFly(FlyParam column) {
    Trace(TraceId::BeatFly_DoFly);
    constexpr Fix64 speed(20);
    SetFlyState();
    const FixVector2 start = m_entity->WorldPostion;
    // The number is a column of the grid, not an offset from the zombie as in BeatBack, so the
    // flight can go either way along the row.
    const FixVector2 end(NumberOf(column) * m_entity->Battle().Grids->ClientCellSize.x, start.y);
    m_entity->Movement().Init(MoveType::Towards, speed, m_entity);
    m_entity->StartMove(m_entity->m_moveEntity, start, end, Fix64::Zero, Fix64::Zero, MoveType::Towards);
}

void BeatFly::FinishFly() {
    Trace(TraceId::BeatFly_FinishFly);
    // Takes exactly the hit points that are left, so the zombie ends at zero whatever its health.
    // The base FinishFly is not called, so the causing buff is not removed here.
    m_entity->UpdateHp(-m_entity->Hp(), false);
    IsFlying = false;
    m_entity->Movement().Init(MoveType::Towards, Fix64MagicNumber::NUMBER_0P01, m_entity);
    m_entity->Vanish();
}

void BaboonFly::Init(ZombieEntity* entity, int buffId) {
    Trace(TraceId::BaboonFly_Init, buffId);
    BaseFlyState::Init(entity, buffId);
    // With "1_2_-1_1_20" the column offsets are 1 and 2, the row offsets -1 and 1, and the speed
    // 20. Row offsets count upwards, so a hop down needs a negative number.
    const FieldList& fields = TDBattleData::ParseWithCache(Require(Tables().getBaseDataLO<TDBuff>(buffId)).param, '_');
    m_randomX1 = fields.Int(0);
    m_randomX2 = fields.Int(1);
    m_randomDown = fields.Int(2);
    m_randomUp = fields.Int(3);
    m_speed = fields.Fix(4);
    LockAniInIdle = false;
}

bool BaboonFly::IsOpenRow(int rowsUp) const {
    const FixVector2 index = m_entity->GridIndex;
    // Row indices fall going up: from row 3, one row up is row 2. World y grows going up instead,
    // which is why DoFly adds the row offset.
    const TDGrid* cell = m_entity->Battle().Grids->GetGridByXY(index.x, index.y - rowsUp);
    return cell && !cell->isInorgGrid;
}

void BaboonFly::DoFly(FlyParam) {
    Trace(TraceId::BaboonFly_DoFly);
    SetFlyState();
    MoveEntity& movement = m_entity->Movement();
    movement.Init(MoveType::Towards, m_speed, m_entity);

    TDBattleData& battle = m_entity->Battle();
    // Both draws come before the cells are tested, so the calls on the shared random source are
    // the same whatever the map looks like.
    const bool takesSecondOffset = battle.Ramdoms->Next(0, 2) == 1;
    const bool prefersUp = battle.Ramdoms->Next(0, 2) == 1;
    const bool canGoUp = IsOpenRow(1);
    const bool canGoDown = IsOpenRow(-1);
    const int columns = takesSecondOffset ? m_randomX2 : m_randomX1;
    // Up is taken when down is closed, or when both are open and the draw prefers it; otherwise
    // the hop goes down. With both closed this still yields up, which the next test has to catch.
    int rowsUp = !canGoDown || (canGoUp && prefersUp) ? m_randomUp : m_randomDown;
    // The configured offset may span more than the one row tested above, so its own cell is tested
    // too, in the zombie's present column. If that is closed, the hop stays in the row.
    if (!IsOpenRow(rowsUp)) rowsUp = 0;

    const FixVector2 cellSize = battle.Grids->ClientCellSize;
    const FixVector2 end = m_entity->WorldPostion + FixVector2(columns * cellSize.x, rowsUp * cellSize.y);
    movement.m_isMoveY = rowsUp != 0;
    m_entity->StartMove(&movement, movement.WorldPostion, end, Fix64::Zero, Fix64::Zero, MoveType::Towards);
}

void BaboonFly::FinishFly() {
    Trace(TraceId::BaboonFly_FinishFly);
    // Cleared before the early returns, so the zombie stops counting as flying even without a move
    // entity or attributes.
    IsFlying = false;
    MoveEntity* movement = m_entity->GetMoveEntity();
    if (!movement) return;
    movement->Stop(false);
    if (!m_entity->Attribute) return;
    m_entity->RestoreWalkingSpeed();
    movement->m_isMoveY = false;
    // Moves the end of the walk onto the row where the zombie landed, since the hop may have
    // changed rows.
    m_entity->endPos.y = movement->WorldPostion.y;
}

}  // namespace zorva::battle
