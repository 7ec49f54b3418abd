#pragma once

// The walking states, which differ mostly in where they walk to.
#include "battle/units/states/StateMachine.h"
#include "fixmath/FixVector2.h"

namespace zorva::battle {

/// Walks to a random cell within the bounds of the unit's `ComMoveStateData`.
class StateMove : public StateBase {
protected:
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
    virtual FixVector2 GetEndPos(FSMZombieEntity& entity);

    /// One step of the walk. True when the unit stands, and has neither left the field nor broken through.
    static bool StepUntilStanding(ComFSM& com, FSMZombieEntity& entity);
    static bool TryBreakThrough(ComFSM& com, FSMZombieEntity& entity);
    /// The left end of the unit's row, or the right end for a charmed unit.
    static FixVector2 EndOfRow(FSMZombieEntity& entity);
    static void Halt(FSMZombieEntity& entity);
};

/// Walks to the end of the row.
class StateMoveToLeft : public StateMove {
    FixVector2 GetEndPos(FSMZombieEntity& entity) override;
};

/// The same, but it leaves a displacement running when it is left.
class StateMoveToLeftEx : public StateMove {
    void Enter(FSMZombieEntity& entity) override;
    void Exit(FSMZombieEntity& entity) override;
    FixVector2 GetEndPos(FSMZombieEntity& entity) override;
};

/// Paces between columns 5 and 10; once hurt enough, makes for the end of the row.
class StateMoveBananaMonkey : public StateMove {
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    FixVector2 GetEndPos(FSMZombieEntity& entity) override;
    void LoopMove(FSMZombieEntity& entity);
    static void MoveToEnd(ComFSM& com, FSMZombieEntity& entity);
    static void DoMove(FSMZombieEntity& entity);
};

}  // namespace zorva::battle
