/*
 * Moves units through a graph of states. One machine can serve many units because each unit's
 * place in the graph is kept in its ComFSM, as the current state and the transition waiting to be
 * taken. A transition requested while a state is checked or updated is entered at the start of the
 * next Update.
 */
#include "battle/units/states/StateMachine.h"

#include "battle/core/Trace.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

// Keeps one edge per target, so a second one replaces the first. Target must match the key,
// because StateMachine::Update finds the next state by it.
void StateBase::AddTransition(eState key, std::unique_ptr<TransitionBase> value) {
    value->Target = key;
    _dictTransition[key] = std::move(value);
}

TransitionBase* StateBase::GetTransition(eState key) const {
    const auto found = _dictTransition.find(key);
    return found == _dictTransition.end() ? nullptr : found->second.get();
}

bool StateBase::CheckTransition(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    for (const auto& [target, transition] : _dictTransition) {
        if (!transition->Check(entity, deltaTime)) continue;
        // The first edge that passes ends the search, and the state's own Update is skipped this
        // time.
        com.Transition(target);
        return true;
    }
    return false;
}

StateBase& StateMachine::AddState(eState key, std::unique_ptr<StateBase> state) {
    Trace(TraceId::StateMachine_AddState);
    // Destroys any state already held under the key, so replace one only before a ComFSM points to
    // it.
    return *(_dict[key] = std::move(state));
}

void StateMachine::RemoveState(eState key) {
    Trace(TraceId::StateMachine_RemoveState);
    // Edges that lead here from other states stay, and taking one later makes GetState throw.
    _dict.erase(key);
}

StateBase& StateMachine::GetState(eState key) const {
    Trace(TraceId::StateMachine_GetState);
    const auto found = _dict.find(key);
    if (found == _dict.end()) Throw<KeyError>("The state machine has no state {}", static_cast<int>(key));
    return *found->second;
}

StateBase& StateMachine::GetDefaultState() const {
    Trace(TraceId::StateMachine_GetDefaultState);
    return GetState(_defaultState);
}

void StateMachine::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::StateMachine_Update, deltaTime);
    if (com.CurrentTransition || !com.Current) {
        StateBase& next = com.CurrentTransition ? GetState(com.CurrentTransition->Target) : GetDefaultState();
        next.Enter(entity);  // A request from in here still meets the edges of the state that was left.
        com.Current = &next;
        // If this stayed set, the same state would be entered again on the next update.
        com.CurrentTransition = nullptr;
    }
    StateBase& state = *com.Current;
    if (!state.CheckTransition(com, entity, deltaTime)) state.Update(com, entity, deltaTime);
}

}  // namespace zorva::battle
