#pragma once

// The goblin king's dash and jump, and the rider's entry, charge and dash.
#include "battle/units/states/StateMachine.h"

namespace zorva::battle {

class BaseEntity;

/// The goblin king winds up, dashes to the left edge and, after a pause, jumps.
class StateDash : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// The goblin king's jump back to where its dash began.
class StateJump : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
    static void ReverDashBuff(FSMZombieEntity& entity);
};

/// The rider comes in from one cell outside the field.
class StateRiderMoveToDestination : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// The rider charges up while it walks, then dashes.
class StateCharge : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// The rider races down its row until it runs into a plant, which it strikes with its second normal skill.
class StateRiderDash : public StateBase {
public:
    /// Takes all of the target's hit points.
    static void PlayHit(BaseEntity& target);

private:
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
    static int PickDashTarget(FSMZombieEntity& entity);
    static void RunDown(FSMZombieEntity& entity, BaseEntity& plant);
    static void FinshDash(FSMZombieEntity& entity);
    static void ReverDashBuff(FSMZombieEntity& entity);
};

}  // namespace zorva::battle
