#pragma once

#include "battle/units/states/MoveStates.h"

namespace zorva::battle {

/// Flies to a random plant, other than a mushroom or a shield.
class StateParrotMove : public StateMove {
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    FixVector2 GetEndPos(FSMZombieEntity& entity) override;
    static void ReMove(FSMZombieEntity& entity);
};

/// Hovers over the prey.
class StateParrotStay : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

/// Carries the prey off, rests, and is back where it first appeared.
class StateParrotPicking : public StateBase {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
};

}  // namespace zorva::battle
