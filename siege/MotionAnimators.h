#pragma once

#include "engine/anim/clips/Animator.h"
#include "siege/SiegeMotionType.h"

/// Drives the animators of one model together. Their controller has transitions on the integer "curMotion", which is
/// -1 while nothing is requested, and takes the rate of the run from the float "runMotionSpeed".
namespace zorva::motion_animators {

using Animators = std::vector<Handle<engine::Animator>>;

/// Of the first animator's state; nothing when it has no clip.
std::optional<std::string> ReadClipName(const Animators& animators);
void Request(const Animators& animators, SiegeMotionType motion);
/// Withdraws the request once it is for the motion that is playing.
void ClearRequestIfTaken(const Animators& animators, SiegeMotionType current);
void SetRunSpeed(const Animators& animators, float speed);
void SetIgnoreTimeScale(const Animators& animators, bool value);

}  // namespace zorva::motion_animators
