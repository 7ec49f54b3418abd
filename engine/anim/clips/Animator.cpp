/*
 * Runs the state machine that an AnimatorController describes. Prepare copies the parameters and
 * makes a ClipState for each controller state, so animators that share a controller keep their own
 * values; Rebind throws these away. Play, CrossFade and open transitions all go through Enter,
 * which makes the current state the fading one. Each Advance takes at most one transition, moves
 * the current state on, poses the fading state and then the current one over it, and delivers
 * events.
 */
#include "engine/anim/clips/Animator.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "engine/scene/Time.h"

namespace zorva::engine {

void Animator::SetController(AnimatorController* value) {
    controller = value;
    Rebind();
}

// Clears without rebuilding: Prepare does that at the next use, with the controller's own
// parameter values.
void Animator::Rebind() {
    states.clear();
    parameters.clear();
    current = 0;
    fadeLength = 0;
}

bool Animator::Prepare() {
    if (!controller) return false;
    // No states means not yet prepared. They are made in the controller's order, so current
    // indexes both lists.
    if (states.empty()) {
        parameters = controller->parameters;
        for (const AnimatorState& state : controller->states) states.emplace_back(state.clip.get(), *GetTransform());
    }
    return !states.empty();
}

AnimatorParameter* Animator::FindParameter(std::string_view name) {
    if (!Prepare()) return nullptr;
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    // The pointer goes into parameters, so it lasts only until Rebind clears them.
    if (found != parameters.end()) return &*found;
    Console::LogWarning(fmt::format("The animator of \"{}\" has no parameter \"{}\"", GetName(), name));
    return nullptr;
}

void Animator::SetParameter(std::string_view name, double value) {
    if (AnimatorParameter* parameter = FindParameter(name)) parameter->value = value;
}

double Animator::GetParameter(std::string_view name) {
    const AnimatorParameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

int Animator::GetInteger(std::string_view name) {
    return SaturatingCast<int>(GetParameter(name));
}

AnimationClip* Animator::GetCurrentClip() {
    return Prepare() ? states[current].GetClip() : nullptr;
}

std::string Animator::GetCurrentStateName() {
    return Prepare() ? controller->states[current].name : "";
}

float Animator::GetNormalizedTime() {
    return Prepare() ? states[current].GetNormalizedTime() : 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // The time is set after Enter, which rewinds the state to 0.
    if (Enter(stateName, 0)) states[current].SetNormalizedTime(normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    Enter(stateName, seconds);
}

bool Animator::Enter(std::string_view stateName, float fadeSeconds) {
    const int next = Prepare() ? controller->FindState(stateName) : -1;
    if (next < 0) {
        Console::LogWarning(fmt::format("The animator of \"{}\" has no state \"{}\"", GetName(), stateName));
        return false;
    }
    // next may equal current, so the old time is saved before the state is rewound: entering a
    // state again at 0.8 keeps 0.8 in fadingTime and starts its own time at 0. A fade already
    // under way is dropped, as there is room for one fading state.
    fading = std::exchange(current, next);
    fadingTime = states[fading].time;
    fadeLength = fadeSeconds;
    fadeElapsed = 0;
    states[current].time = 0;
    return true;
}

bool Animator::IsOpen(const AnimatorTransition& transition) {
    // An empty from means any state, though a transition to the present state then needs
    // canTransitionToSelf. An exitTime of 0 or less means no waiting, and all_of is true without
    // conditions, so a transition with neither opens at once.
    const std::string& here = controller->states[current].name;
    const bool startsHere =
        transition.from.empty() ? transition.canTransitionToSelf || transition.to != here : transition.from == here;
    if (!startsHere || (transition.exitTime > 0 && states[current].GetNormalizedTime() < transition.exitTime))
        return false;
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.HoldsFor(GetParameter(condition.parameter));
    });
}

void Animator::TakeOpenTransition() {
    // The first open transition in the controller's order wins. Its triggers are cleared here and
    // not when tested, so one that opens nothing stays set for a later frame.
    for (const AnimatorTransition& transition : controller->transitions) {
        if (!IsOpen(transition)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            AnimatorParameter* parameter = FindParameter(condition.parameter);
            if (parameter && parameter->kind == AnimatorParameterType::Trigger) parameter->value = 0;
        }
        Enter(transition.to, transition.duration);
        return;
    }
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    // This may change current, so it comes before the references to the current state are taken.
    TakeOpenTransition();
    const AnimatorState& settings = controller->states[current];
    ClipState& state = states[current];
    state.speed = settings.speed * (settings.speedParameter.empty() ? 1 : GetFloat(settings.speedParameter));
    state.Advance(seconds * speed, passedEvents);

    // The absolute value lets a fade go on when speed is negative. With a fade of 0.5 and 0.1
    // elapsed, the weight below is 0.2. A fadeLength of 0 doesn't count as fading, which also
    // avoids dividing by it.
    fadeElapsed += std::abs(seconds * speed);
    const bool isFading = fadeElapsed < fadeLength;
    if (isFading) ApplyFadingState();
    state.Apply(isFading ? fadeElapsed / fadeLength : 1);
    // Events go last, since a handler may call Rebind, which would leave state dangling.
    DeliverEvents();
}

// The old state stays at the time it had when the fade began, and is applied in full for the new
// one to blend over.
void Animator::ApplyFadingState() {
    ClipState& state = states[fading];
    const float ownTime = std::exchange(state.time, fadingTime);  // It may be the current state, begun again.
    state.Apply();
    state.time = ownTime;
}

void Animator::Animate() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime());
}

void Animator::OnDisable() {
    ClipPlayer::OnDisable();
    // Disabling just the component keeps states and parameters; deactivating the object starts the
    // machine afresh.
    if (!GetGameObject()->IsActiveInHierarchy()) Rebind();
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Base<Behaviour>()
        .Property("controller", &Animator::GetController, &Animator::SetController)
        .Stored()
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Property("currentClip", &Animator::GetCurrentClip)
        .Property("currentStateName", &Animator::GetCurrentStateName)
        .Property("normalizedTime", &Animator::GetNormalizedTime)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("GetFloat", &Animator::GetFloat)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("GetBool", &Animator::GetBool)
        .Method("Play", &Animator::Play, {0})
        .Method("CrossFade", &Animator::CrossFade)
        .Method("Advance", &Animator::Advance)
        .Method("Rebind", &Animator::Rebind);
}

}  // namespace zorva::engine
