#pragma once

// The kinds of edge in the state graphs.
#include "battle/units/states/StateMachine.h"

namespace zorva::battle {

/// Taken at once.
class TransitionAlwaysTrue : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Taken only when a state or a skill action requests it.
class TransitionNotAuto : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Taken once the unit has died.
class TransitionDead : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Fires when "displaced or unable to act" equals the given value.
class TransitionBeatFly : public TransitionBase {
public:
    explicit TransitionBeatFly(bool targetVal) : m_targetVal(targetVal) {}

private:
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;

    bool m_targetVal;
};

/// Fires when "stunned by an injury stage" equals the given value.
class TransitionInjured : public TransitionBase {
public:
    explicit TransitionInjured(bool targetVal) : m_bTargetVal(targetVal) {}

private:
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;

    bool m_bTargetVal;
};

/// Runs the condition skills, and fires when one of them has started.
class TransitionConditionSkill : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Runs the attack step, and fires when the unit is attacking afterwards.
class TransitionNormalSkill : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Fires when the unit has rested and may move.
class TransitionMove : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Fires when a skill has ordered a dash.
class TransitionDash : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Fires until the rider has ridden in.
class TransitionRiderReady : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

/// Fires until the rider has dashed.
class TransitionRiderCharge : public TransitionBase {
    bool Check(FSMZombieEntity& entity, Fix64 deltaTime) const override;
};

}  // namespace zorva::battle
