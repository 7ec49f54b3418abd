/*
 * Backs a state machine whose states, transitions and conditions refer to each other by name
 * rather than by pointer. A condition is handed a parameter's value by its caller and only
 * compares it, so no running state is kept here. Check looks up the names that speed parameters,
 * transitions and conditions use, and FindState turns a state's name into its index. The Describe
 * functions list the fields under their registered names.
 */
#include "engine/anim/clips/AnimatorController.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva::engine {

bool AnimatorCondition::HoldsFor(double value) const {
    switch (mode) {
        case AnimatorConditionMode::If: return value != 0;
        case AnimatorConditionMode::IfNot: return value == 0;
        case AnimatorConditionMode::Greater: return value > threshold;
        case AnimatorConditionMode::Less: return value < threshold;
        case AnimatorConditionMode::Equals: return value == threshold;
        case AnimatorConditionMode::NotEqual: return value != threshold;
    }
    // Reached only with a mode outside the enum, which then counts as a condition that fails.
    return false;
}

int AnimatorController::FindState(std::string_view stateName) const {
    // The first match wins, so a later state of the same name cannot be reached by its name.
    const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

void AnimatorController::Check() const {
    const auto checkState = [&](const std::string& state) {
        if (FindState(state) < 0) Throw<FormatError>("there is no state \"{}\"", state);
    };
    const auto checkParameter = [&](const std::string& parameter) {
        if (std::ranges::count(parameters, parameter, &AnimatorParameter::name) == 0)
            Throw<FormatError>("there is no parameter \"{}\"", parameter);
    };
    for (const AnimatorState& state : states) {
        if (!state.speedParameter.empty()) checkParameter(state.speedParameter);
    }
    for (const AnimatorTransition& transition : transitions) {
        if (!transition.from.empty()) checkState(transition.from);
        // Unlike `from`, an empty `to` has no special meaning and is looked up like other names.
        checkState(transition.to);
        for (const AnimatorCondition& condition : transition.conditions) checkParameter(condition.parameter);
    }
}

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("kind", &AnimatorParameter::kind)
        .Field("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Base<Asset>();
    type.Field("parameters", &AnimatorController::parameters).Hidden();
    type.Field("states", &AnimatorController::states).Hidden();
    type.Field("transitions", &AnimatorController::transitions).Hidden();
}

}  // namespace zorva::engine
