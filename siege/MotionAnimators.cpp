/*
 * Writes go to every animator that still exists, while reads ask only the first, which stands for
 * the whole model. A motion is requested by its enum number, and the request stays until
 * ClearRequestIfTaken sees that motion playing.
 */
#include "siege/MotionAnimators.h"

#include "siege/Living.h"

namespace zorva::motion_animators {

using namespace engine;

namespace {

constexpr std::string_view RequestParameter = "curMotion";
constexpr int NoRequest = -1;

void WriteRequest(const Animators& animators, int request) {
    for (Animator* animator : Existing(animators)) animator->SetInteger(RequestParameter, request);
}

}  // namespace

std::optional<std::string> ReadClipName(const Animators& animators) {
    Animator* first = FirstExisting(animators);
    const AnimationClip* clip = first ? first->GetCurrentClip() : nullptr;
    if (!clip) return std::nullopt;
    return clip->GetName();
}

void Request(const Animators& animators, SiegeMotionType motion) {
    WriteRequest(animators, static_cast<int>(motion));
}

// A request for another motion survives: with run (2) playing, a 2 goes back to -1 on all
// animators, but an attack (1) requested meanwhile stays.
void ClearRequestIfTaken(const Animators& animators, SiegeMotionType current) {
    Animator* first = FirstExisting(animators);
    if (first && first->GetInteger(RequestParameter) == static_cast<int>(current)) WriteRequest(animators, NoRequest);
}

void SetRunSpeed(const Animators& animators, float speed) {
    for (Animator* animator : Existing(animators)) animator->SetFloat("runMotionSpeed", speed);
}

void SetIgnoreTimeScale(const Animators& animators, bool value) {
    for (Animator* animator : Existing(animators))
        animator->updateMode = value ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
}

}  // namespace zorva::motion_animators
