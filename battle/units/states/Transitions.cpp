/*
 * Decides for each kind of edge whether a state is left in this step. Most checks only read the
 * unit, its components or its injury state, but the two skill checks run skills, and the move
 * check can end a displacement or stop a walk. Asking an edge can therefore change the unit, so
 * the order in which a state tries its edges matters.
 */
#include "battle/units/states/Transitions.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/Trace.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/components/Components.h"
#include "battle/units/injury/BaseInjuredState.h"
#include "battle/units/zombies/FSMZombieEntity.h"

namespace zorva::battle {

bool TransitionAlwaysTrue::Check(FSMZombieEntity&, Fix64 deltaTime) const {
    Trace(TraceId::TransitionAlwaysTrue_Check, deltaTime);
    return true;
}

bool TransitionNotAuto::Check(FSMZombieEntity&, Fix64 deltaTime) const {
    Trace(TraceId::TransitionNotAuto_Check, deltaTime);
    return false;
}

bool TransitionDead::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionDead_Check, deltaTime);
    return entity.Attributes().isDie();
}

bool TransitionBeatFly::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionBeatFly_Check, deltaTime);
    // Comparing with the stored value lets one class serve both directions: true fires when the
    // unit is displaced or barred from acting, false once it is neither.
    return (entity.InFlyState() || !entity.CheckCanAttackOrMove) == m_targetVal;
}

bool TransitionInjured::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionInjured_Check, deltaTime);
    return entity.InjuredState().Injured == m_bTargetVal;
}

bool TransitionConditionSkill::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionConditionSkill_Check, deltaTime);
    return entity.DoConditionSkill(deltaTime);
}

bool TransitionNormalSkill::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionNormalSkill_Check, deltaTime);
    // Either condition is enough to run the attack step. The flag is read only after it, so an
    // attack begun in this step already fires the edge, and one still going on fires it without a
    // new start.
    const bool isFit = !entity.InjuredState().Injured && entity.CheckCanAttackOrMove;
    if (isFit || entity.IsCanNormalAttack()) entity.DoNormalSkill(deltaTime);
    return entity.IsAttack();
}

bool TransitionMove::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionMove_Check, deltaTime);
    const auto* wander = entity.GetComponent<ComMoveStateData>();
    // The rest is tested first, so a resting unit never reaches CheckMoveState and its side
    // effects. That call takes seconds, hence the fixed frame time instead of deltaTime.
    return !(wander && wander->IsResting()) && entity.CheckMoveState(TDBattleData::OneLogicFrameTs);
}

bool TransitionDash::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionDash_Check, deltaTime);
    const auto* dash = entity.GetComponent<ComDash>();
    return dash && dash->m_dashing;
}

bool TransitionRiderReady::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionRiderReady_Check, deltaTime);
    return !entity.RequireComponent<ComRiderCharge>().m_bReadyFinished;
}

bool TransitionRiderCharge::Check(FSMZombieEntity& entity, Fix64 deltaTime) const {
    Trace(TraceId::TransitionRiderCharge_Check, deltaTime);
    return !entity.RequireComponent<ComRiderCharge>().m_bDashFinished;
}

}  // namespace zorva::battle
