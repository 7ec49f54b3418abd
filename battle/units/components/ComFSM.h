#pragma once

#include "battle/units/components/ComponentBase.h"
#include "battle/units/states/eState.h"
#include "fixmath/Fix64.h"

namespace zorva::battle {

class FSMZombieEntity;
class StateBase;
class StateMachine;
class TransitionBase;

/// A unit's place in the state machine of its style. Text: "0_<style>".
class ComFSM : public ComponentBase {
public:
    static constexpr eComType TypeKey = eComType::ComFSM;

    void OnPoolReset() override;
    void Parse(const FieldList& param) override;
    /// One machine step. `entity` is the owner.
    void Update(FSMZombieEntity& entity, Fix64 deltaTime);

    /// Leaves the current state for `key`, which is entered by the next machine step. False when the graph has no such
    /// edge, or the machine has not run yet.
    bool Transition(eState key);
    void Mark();
    /// Whether no transition was requested, granted or not, since `Mark`.
    bool CheckMark() const;

    StateBase* Current = nullptr;
    TransitionBase* CurrentTransition = nullptr;  ///< Requested, and not completed yet.

private:
    StateMachine* FSM = nullptr;
    unsigned _version = 0;
    unsigned _mark = 0;
};

}  // namespace zorva::battle
