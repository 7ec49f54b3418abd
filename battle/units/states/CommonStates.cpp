/*
 * Implements the plain states of a zombie's state machine: entrance, idling, skills, breakthrough,
 * death, displacement and stun. The states keep their progress in the unit's components or skills,
 * not in themselves. Appearing and both skill states end by asking for idle, and idle asks for the
 * walk once its rest is over. The others request no transition, so anything that ends them must
 * come from outside their methods.
 */
#include "battle/units/states/CommonStates.h"

#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

void StateAppear::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateAppear_Enter);
    const auto* data = entity.GetComponent<ComData>();
    // With no duration no animation is played, and the first `Update` already moves on to idle.
    if (data && data->DurationAppear > Fix64::Zero) entity.ChangeAnimation(AnimationKeys::APPEAR, 1);
}

void StateAppear::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateAppear_Update, deltaTime);
    if (auto* data = entity.GetComponent<ComData>()) {
        data->AppearTime += deltaTime;
        // For a duration of 1000 and steps of 400, the sums 400 and 800 wait and 1200 leaves.
        // `Enter` doesn't reset the sum, so it must be zero before the entrance.
        if (data->AppearTime < data->DurationAppear) return;
    }
    com.Transition(eState::Idle);
}

void StateAppear::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateAppear_Exit);
}

void StateIdle::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateIdle_Enter);
    // Every entry starts a full rest, even if the previous one was cut short.
    if (auto* wander = entity.GetComponent<ComMoveStateData>()) wander->IdleTime = Fix64::Zero;
    entity.ChangeIdle();
}

void StateIdle::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateIdle_Update, deltaTime);
    if (auto* wander = entity.GetComponent<ComMoveStateData>()) {
        wander->IdleTime += deltaTime;
        // A unit without the wander component has no rest and asks for the walk in its first
        // update.
        if (wander->IsResting()) return;
    }
    com.Transition(eState::Move);
}

void StateIdle::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateIdle_Exit);
}

void StateCastNormalSkill::Enter(FSMZombieEntity&) {
    Trace(TraceId::StateCastNormalSkill_Enter);
}

void StateCastNormalSkill::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateCastNormalSkill_Update, deltaTime);
    entity.DoNormalSkill(deltaTime);
    // Checked after the skill has run, so a skill started by this very call keeps the state, and
    // one that finishes or fails to start leaves it at once.
    if (!entity.m_tmpSkill || !entity.m_tmpSkill->IsAttacking()) com.Transition(eState::Idle);
}

void StateCastNormalSkill::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateCastNormalSkill_Exit);
    // Stops the skill only for a unit that has lost the ability to act. On a normal way out the
    // skill has ended by itself.
    if (!entity.CheckCanAttackOrMove) entity.StopNormalSkill(false);
}

void StateConditionSkill::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateConditionSkill_Enter);
    entity.PlayCurrentAnim();
}

void StateConditionSkill::Update(ComFSM& com, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateConditionSkill_Update, deltaTime);
    com.Mark();  // The skill itself may send the unit to another state.
    // The skill must run first, as it may change the state; the mark is asked about only once the
    // skill reports that it is done. Without that test, idle would replace the state the skill has
    // chosen.
    if (!entity.DoConditionSkill(deltaTime) && com.CheckMark()) com.Transition(eState::Idle);
}

void StateConditionSkill::Exit(FSMZombieEntity& entity) {
    Trace(TraceId::StateConditionSkill_Exit);
    // Done on exit and not at the end of `Update`, so that an interrupted skill is cleared as
    // well.
    entity.SetIsAttack(false);
    entity.ClearCurrentCondSkill();
}

void StateCrossDeadline::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateCrossDeadline_Enter);
    entity.ChangeIdle();
    // Recorded on entry, so a unit that stays here is not recorded again with each update.
    entity.RecordBreach();
}

void StateCrossDeadline::Update(ComFSM&, FSMZombieEntity&, Fix64 deltaTime) {
    Trace(TraceId::StateCrossDeadline_Update, deltaTime);
}

void StateCrossDeadline::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateCrossDeadline_Exit);
}

void StateDead::Enter(FSMZombieEntity& entity) {
    Trace(TraceId::StateDead_Enter);
    // Taken from the attributes: entering this state doesn't by itself make the unit dead.
    entity.IsDie = entity.Attributes().isDie();
}

void StateDead::Update(ComFSM&, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateDead_Update, deltaTime);
    entity.UpdateDeath(deltaTime);
}

void StateDead::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateDead_Exit);
}

void StateBeatFly::Enter(FSMZombieEntity&) {
    Trace(TraceId::StateBeatFly_Enter);
}

void StateBeatFly::Update(ComFSM&, FSMZombieEntity& entity, Fix64 deltaTime) {
    Trace(TraceId::StateBeatFly_Update, deltaTime);
    // Only carries on the movement already set up; its end is not tested here.
    entity.ZombieMove();
}

void StateBeatFly::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateBeatFly_Exit);
}

void StateInjured::Enter(FSMZombieEntity&) {
    Trace(TraceId::StateInjured_Enter);
}

// Keeps no timer of its own, so the length of the stun is not decided here.
void StateInjured::Update(ComFSM&, FSMZombieEntity&, Fix64 deltaTime) {
    Trace(TraceId::StateInjured_Update, deltaTime);
}

void StateInjured::Exit(FSMZombieEntity&) {
    Trace(TraceId::StateInjured_Exit);
}

}  // namespace zorva::battle
