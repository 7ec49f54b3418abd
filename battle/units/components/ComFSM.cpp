/*
 * Ties a unit to a state graph picked by style and keeps its place there, while the shared machine
 * does the stepping. A transition runs only the exit half here and leaves the chosen edge for the
 * machine to finish.
 */
#include "battle/units/components/ComFSM.h"

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/units/states/FSMData.h"
#include "battle/units/states/StateMachine.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

void ComFSM::OnPoolReset() {
    Trace(TraceId::ComFSM_OnPoolReset);
    ComponentBase::OnPoolReset();
    Current = nullptr;
    CurrentTransition = nullptr;
    // Only unlinked: Parse borrowed the machine from the battle.
    FSM = nullptr;
    _version = _mark = 0;
}

void ComFSM::Parse(const FieldList& param) {
    Trace(TraceId::ComFSM_Parse);
    FSM = &Require(owner).Battle().FSM->GetFSM(static_cast<FSMData::eStyle>(param.Int(1)));
}

void ComFSM::Update(FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::ComFSM_Update, deltaTime);
    Require(FSM).Update(*this, entity, deltaTime);
}

bool ComFSM::Transition(eState key) {
    Trace(TraceId::ComFSM_Transition);
    // Counted before the edge is looked up: after Mark at 4, a refused request makes it 5 and
    // CheckMark returns false.
    ++_version;
    TransitionBase* transition = Current ? Current->GetTransition(key) : nullptr;
    if (!transition) return false;
    Current->Exit(Require(CheckedCast<FSMZombieEntity>(owner)));
    CurrentTransition = transition;
    return true;
}

void ComFSM::Mark() {
    Trace(TraceId::ComFSM_Mark);
    _mark = _version;
}

bool ComFSM::CheckMark() const {
    Trace(TraceId::ComFSM_CheckMark);
    return _mark == _version;
}

}  // namespace zorva::battle
