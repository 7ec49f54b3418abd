/*
 * Plays one clip on a set of transforms that are looked up once, at construction. Advance moves an
 * unbounded time and gathers the events passed; Apply folds that time into the clip by the wrap
 * mode and poses the targets. The two are separate, so time can be set in between. Length and wrap
 * mode are copied from the clip, so changing the state's wrap mode leaves the clip alone.
 */
#include "engine/anim/clips/ClipState.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace zorva::engine {

ClipState::ClipState(AnimationClip* clip, Transform& root) : clip(clip) {
    if (!clip) return;
    name = clip->GetName();
    length = math::Max(clip->length, 0);
    wrapMode = clip->wrapMode;
    for (const TransformTrack& track : clip->tracks) targets.emplace_back(root.Find(track.path));
}

void ClipState::Advance(float seconds, std::vector<AnimationEvent>& passed) {
    const float next = time + seconds * speed;
    // An infinite or NaN step is dropped whole, and the time stays as it was.
    if (!std::isfinite(next)) return;
    const float previous = std::exchange(time, next);
    if (!clip || clip->events.empty() || length == 0 || next <= previous) return;
    if (wrapMode != WrapMode::Loop && wrapMode != WrapMode::PingPong) return CollectEvents(previous, next, passed);

    // Rounds that a long step skips altogether are not made up for.
    const float period = wrapMode == WrapMode::Loop ? length : 2 * length;
    const float previousStart = std::floor(previous / period) * period;
    const float nextStart = std::floor(next / period) * period;
    // With a looping clip of length 2, a step from 1.5 to 2.5 collects from 1.5 to the end, then
    // from 0 to 0.5.
    const bool hasWrapped = nextStart > previousStart;
    CollectEvents(previous - previousStart, hasWrapped ? period : next - nextStart, passed);
    if (hasWrapped) CollectEvents(0, next - nextStart, passed);
}

void ClipState::CollectEvents(float from, float to, std::vector<AnimationEvent>& passed) const {
    // Also what keeps the way back of a ping-pong round, from `length` to twice that, free of
    // events.
    if (from >= length) return;
    for (const AnimationEvent& event : clip->events) {
        // The range excludes `to`, except that reaching the end takes in an event placed exactly
        // there. The next range starts at or past the end, or at 0, so that event is not sent
        // twice.
        if (event.time >= from && (event.time < to || to >= length)) passed.push_back(event);
    }
}

bool ClipState::IsOver() const {
    const bool playsOnce = wrapMode == WrapMode::Default || wrapMode == WrapMode::Once;
    // A length of 0 is over at once unless the speed is negative.
    return playsOnce && (speed < 0 ? time <= 0 : time >= length);
}

float ClipState::GetTimeInClip() const {
    if (length > 0 && wrapMode == WrapMode::Loop) return math::Repeat(time, length);
    if (length > 0 && wrapMode == WrapMode::PingPong) return math::PingPong(time, length);
    return math::Clamp(time, 0.0f, length);
}

void ClipState::Apply(float weight) const {
    if (!clip) return;
    const float at = GetTimeInClip();
    for (size_t track = 0; track < targets.size(); ++track) {
        // A missing target is skipped but keeps its slot, as targets and tracks are matched by
        // index.
        if (Transform* target = targets[track].get()) At(clip->tracks, track).Apply(*target, at, weight);
    }
}

void ClipState::Describe(TypeBuilder<ClipState>& type) {
    type.Property("clip", &ClipState::GetClip)
        .Property("name", &ClipState::GetName)
        .Property("length", &ClipState::GetLength)
        .Property("normalizedTime", &ClipState::GetNormalizedTime, &ClipState::SetNormalizedTime)
        .Field("time", &ClipState::time)
        .Field("speed", &ClipState::speed)
        .Field("wrapMode", &ClipState::wrapMode);
}

}  // namespace zorva::engine
