/*
 * Walks a unit to an end point and decides what follows once it stands. StateMove supplies the
 * frame: Enter starts the walk towards whatever the virtual GetEndPos returns, Update steps it,
 * and Exit stops it and tells the view. The derived states mostly swap the end point, while the
 * banana monkey also has its own Update, which does not ask for Idle and steers the walk by the
 * Dir of its component.
 */
#include "battle/units/states/MoveStates.h"

#include <utility>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/core/XRandomUtil.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/injury/BaseInjuredState.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

namespace {

constexpr int LastColumn = 10;

FixVector2 InOwnRow(FSMZombieEntity& entity, int column) {
    return entity.Battle().Grids->ServerToClientPos(Fix64(column), entity.GridIndex.y);
}

}  // namespace

void StateMove::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateMove_Enter);
    entity.ChangeMove();
    entity.RestoreWalkingSpeed();
    entity.WalkTo(GetEndPos(entity));
}

FixVector2 StateMove::GetEndPos(FSMZombieEntity& entity) {
    Trace(TraceId::StateMove_GetEndPos);
    const auto* wander = entity.GetComponent<ComMoveStateData>();
    const auto bound = [&](int ComMoveStateData::*field, int fallback) {
        return wander && wander->*field != ComMoveStateData::Unset ? wander->*field : fallback;
    };
    XRandomUtil& random = *entity.Battle().Ramdoms;
    // Column and row are drawn in separate statements because the order of two draws inside one
    // call's arguments is unspecified, and swapping them could give another cell. Each unset bound
    // falls back alone: xMin 8 with xMax unset calls Next(8, 10).
    const int column = random.Next(bound(&ComMoveStateData::xMin, 7), bound(&ComMoveStateData::xMax, 10));
    const int row = random.Next(bound(&ComMoveStateData::yMin, 0), bound(&ComMoveStateData::yMax, 5));
    return entity.Battle().Grids->ServerToClientPos(FixVector2(column, row));
}

void StateMove::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateMove_Update, deltaTime);
    if (StepUntilStanding(com, entity)) com.Transition(eState::Idle);
}

bool StateMove::StepUntilStanding(ComFSM& com, FSMZombieEntity& entity) {
    if (entity.InjuredState().Injured) return false;
    if (entity.HasLeftField()) {
        entity.RemoveState = true;
        return false;
    }
    // ZombieMove takes the step, and TryBreakThrough, which may request a state, runs only after
    // the unit has come to a stand.
    return !entity.ZombieMove() && !TryBreakThrough(com, entity);
}

// Also false when the request for CrossDeadline is refused; StepUntilStanding then treats the unit
// as merely standing.
bool StateMove::TryBreakThrough(ComFSM& com, FSMZombieEntity& entity) {
    return entity.GridIndex.x == Fix64::Zero && com.Transition(eState::CrossDeadline);
}

void StateMove::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateMove_Exit);
    Halt(entity);
}

void StateMove::Halt(FSMZombieEntity& entity) {
    MoveEntity& movement = entity.Movement();
    movement.Stop(false);
    TaskCommandManager::ChangeMoveState(entity.Guid, false, movement.WorldPostion, entity.ViewQueue());
}

FixVector2 StateMove::EndOfRow(FSMZombieEntity& entity) {
    return InOwnRow(entity, entity.IsCharmed() ? LastColumn : 0);
}

FixVector2 StateMoveToLeft::GetEndPos(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveToLeft_GetEndPos);
    return EndOfRow(entity);
}

void StateMoveToLeftEx::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveToLeftEx_Enter);
    StateMove::Enter(entity);
}

FixVector2 StateMoveToLeftEx::GetEndPos(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveToLeftEx_GetEndPos);
    return EndOfRow(entity);
}

void StateMoveToLeftEx::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveToLeftEx_Exit);
    // Calls Halt and not StateMove::Exit, so StateMove_Exit is not traced for this state.
    if (!entity.IsDisplaced()) Halt(entity);
}

FixVector2 StateMoveBananaMonkey::GetEndPos(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveBananaMonkey_GetEndPos);
    constexpr int turningColumn = 5;
    return InOwnRow(entity, entity.RequireComponent<ComBananaMonkeyData>().Dir == 1 ? turningColumn : LastColumn);
}

void StateMoveBananaMonkey::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateMoveBananaMonkey_Update, deltaTime);
    if (entity.InjuredState().Injured) return;
    entity.ZombieMove();
    if (entity.HpPct() <= entity.RequireComponent<ComBananaMonkeyData>().HpPctLimit) {
        MoveToEnd(com, entity);
    } else {
        LoopMove(entity);
    }
}

void StateMoveBananaMonkey::LoopMove(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveBananaMonkey_LoopMove);
    if (entity.Movement().IsMoving) return;
    // Turns before asking for the end point, or the unit would walk to where it stands: at column
    // 5 Dir goes from 1 to -1, and GetEndPos gives column 10. Dir must be 1 or -1, as 0 would
    // never change.
    entity.RequireComponent<ComBananaMonkeyData>().Dir *= -1;
    entity.WalkTo(GetEndPos(entity));
}

void StateMoveBananaMonkey::MoveToEnd(ComFSM& com, FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveBananaMonkey_MoveToEnd);
    if (entity.Movement().IsMoving) {
        // Setting Dir to 1 makes sure a walking unit is turned just once. If it was heading for
        // column 10, it turns round at once; if it was heading for column 5, it gets there first,
        // stands, and is then sent on to the end of the row by the branch below.
        const bool wasHeadingLeft = std::exchange(entity.RequireComponent<ComBananaMonkeyData>().Dir, 1) == 1;
        if (!wasHeadingLeft) DoMove(entity);
    } else if (!TryBreakThrough(com, entity)) {
        DoMove(entity);
    }
}

void StateMoveBananaMonkey::DoMove(FSMZombieEntity& entity) {
    Trace(TraceId::StateMoveBananaMonkey_DoMove);
    entity.WalkTo(EndOfRow(entity));
}

}  // namespace zorva::battle
