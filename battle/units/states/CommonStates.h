#pragma once

// The states that several graphs share, apart from the walks.
#include "battle/units/states/StateMachine.h"

namespace zorva::battle {

/// Shows the boss's entrance for as long as its `ComData` says.
class StateAppear : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Stands until an edge fires or its rest is over.
class StateIdle : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Runs the normal skill until it stops attacking, then goes back to idle.
class StateCastNormalSkill : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Runs the condition skill until it is done, unless the skill has sent the unit elsewhere.
class StateConditionSkill : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Has broken through; there is no way out.
class StateCrossDeadline : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Runs the death skill; there is no way out.
class StateDead : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Displaced or unable to act.
class StateBeatFly : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Sits out the stun of an injury stage.
class StateInjured : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

}  // namespace zorva::battle
