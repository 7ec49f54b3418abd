#pragma once

#include "battle/units/states/MoveStates.h"

namespace zorva::battle {

class ComMoveToTarget;

/// The king kong's leap on a cell, its landing blow and, if its component says so, its leap back. It cannot be hit
/// meanwhile. The flags belong to the state, so two king kongs that leap at once share them.
class StateKingKongMove : public StateMove {
    void Enter(FSMZombieEntity& entity) override;
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) override;
    void Exit(FSMZombieEntity& entity) override;
    static void LeapOut(FSMZombieEntity& entity, ComMoveToTarget& leap);
    void _onEndMoving(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime);
    void Land(FSMZombieEntity& entity, ComMoveToTarget& leap);
    void WaitToLeapBack(FSMZombieEntity& entity, ComMoveToTarget& leap, Fix64 deltaTime);

    bool _isPlayedPreFall = false;
    bool _isHit = false;
    bool _isPlayedBackJump = false;
    bool _isPlayedBackFall = false;
};

}  // namespace zorva::battle
