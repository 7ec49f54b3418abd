#pragma once

#include "engine/anim/clips/AnimationClip.h"

namespace zorva::engine {

/// A trigger is a flag that the transition which it lets through clears again.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

/// A named input of the state machine, which scripts set and conditions read.
struct AnimatorParameter {
    static void Describe(TypeBuilder<AnimatorParameter>& type);

    std::string name;
    AnimatorParameterType kind = AnimatorParameterType::Float;
    /// Wide enough for every int and every float.
    double value = 0;
};

/// A test of one parameter, which a transition needs to pass.
struct AnimatorCondition {
    static void Describe(TypeBuilder<AnimatorCondition>& type);

    bool HoldsFor(double value) const;

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;
};

/// A state of the machine: the clip it plays, and how fast.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string name;
    Handle<AnimationClip> clip;
    float speed = 1;
    /// A float parameter that multiplies the speed, or "".
    std::string speedParameter;
};

/// An edge between states, taken when all its conditions hold.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    /// "" is any state, `to` itself too unless `canTransitionToSelf` is off.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    /// It waits until the state has played that many lengths of its clip.
    float exitTime = 0;
    /// Of the cross-fade, in seconds.
    float duration = 0;
    bool canTransitionToSelf = true;
};

/// The state machine that animators run: it begins in the first state, and each frame takes the first transition
/// that is open. A ".controller" file.
class AnimatorController final : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    /// Throws FormatError for a name that is used and not defined.
    void Check() const;
    /// -1 when there is none.
    int FindState(std::string_view stateName) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace zorva::engine
