/*
 * Builds a machine of states for each style, joined by edges that say which state may follow
 * which. An edge is kept as a small recipe: Add puts a fresh state into the machine, and Connect
 * makes a new transition for it from each recipe, so one named edge can serve many states. Each
 * edge needs its target state in the same machine, because StateMachine::GetState throws for a
 * missing one once the edge is taken.
 */
#include "battle/units/states/FSMConfig.h"

#include "battle/units/states/CommonStates.h"
#include "battle/units/states/DashStates.h"
#include "battle/units/states/MoveStates.h"
#include "battle/units/states/ParrotStates.h"
#include "battle/units/states/StateKingKongMove.h"
#include "battle/units/states/Transitions.h"

namespace zorva::battle {

namespace {

// Holds a function pointer instead of a finished transition, since a unique_ptr could not be
// copied out of an initializer list or shared by several states.
struct Edge {
    eState target;
    std::unique_ptr<TransitionBase> (*make)();
};

// The constructor arguments are template parameters because a lambda that captured them could not
// turn into a function pointer.
template <class Transition, bool... Arguments>
constexpr Edge To(eState target) {
    return {target, []() -> std::unique_ptr<TransitionBase> { return std::make_unique<Transition>(Arguments...); }};
}

// For targets that a state names itself, as StateMove::Update does when it asks for Idle once the
// unit stands.
constexpr Edge OnRequest(eState target) {
    return To<TransitionNotAuto>(target);
}

constexpr Edge dies = To<TransitionDead>(eState::Dead);
constexpr Edge attacks = To<TransitionNormalSkill>(eState::NormalSkill);
constexpr Edge casts = To<TransitionConditionSkill>(eState::ConditionSkill);
constexpr Edge moves = To<TransitionMove>(eState::Move);
// The flag tells the way in from the way out, here and for BeatFly. recovers, isFreed and idles
// all lead to Idle, and a state keeps one edge per target, so a second of them in the same list
// would replace the first.
constexpr Edge isInjured = To<TransitionInjured, true>(eState::Injured);
constexpr Edge recovers = To<TransitionInjured, false>(eState::Idle);
constexpr Edge isDisabled = To<TransitionBeatFly, true>(eState::BeatFly);
constexpr Edge isFreed = To<TransitionBeatFly, false>(eState::Idle);
constexpr Edge idles = OnRequest(eState::Idle);
constexpr Edge breaksThrough = OnRequest(eState::CrossDeadline);

void Connect(StateBase& state, Edge edge) {
    state.AddTransition(edge.target, edge.make());
}

template <class State>
void Add(StateMachine& machine, eState key, std::initializer_list<Edge> edges = {}) {
    StateBase& state = machine.AddState(key, std::make_unique<State>());
    for (Edge edge : edges) Connect(state, edge);
}

}  // namespace

StateMachine FSMConfig::Normal() {
    StateMachine machine(eState::Idle);
    Add<StateIdle>(machine, eState::Idle, {dies, casts, isInjured, isDisabled, moves});
    // Dead gets no edges, so CheckTransition finds nothing that leads out of it. The same goes for
    // CrossDeadline.
    Add<StateDead>(machine, eState::Dead);
    Add<StateConditionSkill>(machine, eState::ConditionSkill, {dies, idles, isInjured, isDisabled});
    Add<StateMoveToLeft>(machine, eState::Move, {dies, breaksThrough, idles, casts, isInjured, isDisabled});
    Add<StateCrossDeadline>(machine, eState::CrossDeadline);
    Add<StateBeatFly>(machine, eState::BeatFly, {dies, isFreed});
    Add<StateInjured>(machine, eState::Injured, {dies, recovers});
    return machine;
}

StateMachine FSMConfig::CommonBoss() {
    StateMachine machine(eState::Appear);
    Add<StateAppear>(machine, eState::Appear, {idles});
    Add<StateIdle>(machine, eState::Idle, {dies, attacks, casts, moves});
    Add<StateDead>(machine, eState::Dead);
    Add<StateCastNormalSkill>(machine, eState::NormalSkill, {dies, idles});
    Add<StateConditionSkill>(machine, eState::ConditionSkill, {dies, idles});
    Add<StateMove>(machine, eState::Move, {dies, idles});
    return machine;
}

StateMachine FSMConfig::GoblinKing() {
    StateMachine machine = CommonBoss();
    // Replaces the Idle state that CommonBoss added, so the whole edge list is repeated with the
    // dash put in. The replaced state has already been traced, so adding Idle only once would
    // change the checksum.
    Add<StateIdle>(machine, eState::Idle, {dies, To<TransitionDash>(eState::Dash), attacks, casts, moves});
    Add<StateDash>(machine, eState::Dash, {dies, idles, OnRequest(eState::Jump)});
    Add<StateJump>(machine, eState::Jump, {dies, idles});
    return machine;
}

StateMachine FSMConfig::KingKong() {
    StateMachine machine = CommonBoss();
    // Adds an edge to the state that is already there, so its dies and idles edges stay.
    Connect(machine.GetState(eState::ConditionSkill), OnRequest(eState::KingKongMove));
    Add<StateKingKongMove>(machine, eState::KingKongMove, {dies, idles});
    return machine;
}

StateMachine FSMConfig::Parrot() {
    StateMachine machine(eState::Idle);
    Add<StateIdle>(machine, eState::Idle, {dies, isDisabled, moves});
    Add<StateDead>(machine, eState::Dead);
    Add<StateParrotMove>(machine, eState::Move, {dies, OnRequest(eState::ParrotStay), isDisabled});
    Add<StateParrotStay>(machine, eState::ParrotStay, {dies, idles, OnRequest(eState::ParrotPicking), isDisabled});
    // Without a dies edge the parrot's death is not polled while it picks; Idle polls it again.
    Add<StateParrotPicking>(machine, eState::ParrotPicking, {idles});
    Add<StateBeatFly>(machine, eState::BeatFly, {dies, isFreed});
    return machine;
}

StateMachine FSMConfig::RiderZombie() {
    constexpr Edge ridesIn = To<TransitionRiderReady>(eState::MoveToDestion);
    constexpr Edge charges = To<TransitionRiderCharge>(eState::Charge);
    StateMachine machine(eState::Idle);
    Add<StateIdle>(machine, eState::Idle, {dies, attacks, casts, isInjured, ridesIn, charges, isDisabled, moves});
    Add<StateDead>(machine, eState::Dead);
    Add<StateConditionSkill>(machine, eState::ConditionSkill, {dies, idles, isInjured, isDisabled});
    Add<StateCastNormalSkill>(machine, eState::NormalSkill, {dies, idles, isInjured, isDisabled});
    Add<StateMoveToLeftEx>(machine, eState::Move, {dies, breaksThrough, idles, attacks, casts, isInjured, isDisabled});
    Add<StateCrossDeadline>(machine, eState::CrossDeadline);
    Add<StateRiderMoveToDestination>(machine, eState::MoveToDestion,
                                     {dies, idles, isInjured, OnRequest(eState::Charge), isDisabled});
    Add<StateCharge>(machine, eState::Charge, {dies, isInjured, OnRequest(eState::RiderDash), isDisabled});
    // Has no isInjured edge, unlike Charge, so an injury does not lead out of the dash.
    Add<StateRiderDash>(machine, eState::RiderDash, {dies, idles, isDisabled});
    Add<StateBeatFly>(machine, eState::BeatFly, {dies, isFreed});
    Add<StateInjured>(machine, eState::Injured, {dies, recovers});
    return machine;
}

StateMachine FSMConfig::BananaMonkey() {
    StateMachine machine(eState::Idle);
    Add<StateIdle>(machine, eState::Idle, {dies, casts, moves});
    Add<StateDead>(machine, eState::Dead);
    Add<StateConditionSkill>(machine, eState::ConditionSkill, {dies, idles});
    // This machine has no Injured state, so StateMoveBananaMonkey::Update itself holds the walk
    // while the unit is injured.
    Add<StateMoveBananaMonkey>(machine, eState::Move, {dies, breaksThrough, idles, casts});
    Add<StateCrossDeadline>(machine, eState::CrossDeadline);
    return machine;
}

}  // namespace zorva::battle
