#pragma once

#include <map>
#include <memory>

#include "battle/core/PoolObject.h"
#include "battle/units/states/eState.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class ComFSM;
class FSMZombieEntity;

/// An edge of a state graph, owned by the state that it leaves.
class TransitionBase : public TDObject {
public:
    /// Whether the edge is taken by itself in this step. Some checks run the unit's skills to find out.
    virtual bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const = 0;

    eState Target = eState::None;
};

/// One state of a graph, owned by its machine and shared by all units of that style in the battle. `deltaTime` is in
/// milliseconds.
class StateBase {
public:
    virtual ~StateBase() = default;

    virtual void Enter(FSMZombieEntity& entity) = 0;
    /// Runs in the steps in which no edge is taken by itself.
    virtual void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) = 0;
    virtual void Exit(FSMZombieEntity& entity) = 0;

    void AddTransition(eState key, std::unique_ptr<TransitionBase> value);
    void RemoveTransition(eState key) { _dictTransition.erase(key); }
    TransitionBase* GetTransition(eState key) const;
    /// Tries the edges in the order of their targets and requests the first that fires.
    bool CheckTransition(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime);

private:
    std::map<eState, std::unique_ptr<TransitionBase>> _dictTransition;
};

/// The state graph of one style. A unit's place in it is kept by the unit's `ComFSM`. Owned by `FSMData`.
class StateMachine {
public:
    explicit StateMachine(eState defaultState) : _defaultState(defaultState) {}

    /// Replaces the state under that key.
    StateBase& AddState(eState key, std::unique_ptr<StateBase> state);
    void RemoveState(eState key);
    StateBase& GetState(eState key) const;
    StateBase& GetDefaultState() const;

    /// One step: enters the state requested last, then takes an edge or updates the state.
    void Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) const;

private:
    eState _defaultState;
    std::map<eState, std::unique_ptr<StateBase>> _dict;
};

}  // namespace zorva::battle
