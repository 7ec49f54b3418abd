/*
 * Poses one transform from a track's keys, and describes tracks, events and clips to the type
 * registry.
 */
#include "engine/anim/clips/AnimationClip.h"

#include "base/TypeBuilder.h"
#include "engine/anim/clips/Keys.h"
#include "engine/scene/Transform.h"

namespace zorva::engine {

void TransformTrack::Apply(Transform& target, float time, float weight) const {
    // The place among the keys is worked out once and shared by the three channels, so their
    // values must line up with times.
    const KeySpan keys(times, time);
    // At full weight the keyed value replaces the present one outright. Below that, the pose
    // applied earlier shows through: a present x of 0 and a keyed x of 10 at weight 0.25 give 2.5.
    const auto blended = [&](auto present, const auto& values, auto blend) {
        const auto keyed = keys.Sample(values, blend);
        return weight >= 1 ? keyed : blend(present, keyed, weight);
    };
    if (!positions.empty()) target.SetLocalPosition(blended(target.GetLocalPosition(), positions, Vector3::Lerp));
    if (!rotations.empty()) target.SetLocalRotation(blended(target.GetLocalRotation(), rotations, Quaternion::Slerp));
    if (!scales.empty()) target.SetLocalScale(blended(target.GetLocalScale(), scales, Vector3::Lerp));
}

void TransformTrack::Describe(TypeBuilder<TransformTrack>& type) {
    type.Field("path", &TransformTrack::path)
        .Field("times", &TransformTrack::times)
        .Field("positions", &TransformTrack::positions)
        .Field("rotations", &TransformTrack::rotations)
        .Field("scales", &TransformTrack::scales);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("stringParameter", &AnimationEvent::stringParameter);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<Asset>().Field("length", &AnimationClip::length).Field("wrapMode", &AnimationClip::wrapMode);
    type.Field("tracks", &AnimationClip::tracks).Hidden();
    type.Field("events", &AnimationClip::events).Hidden();
}

}  // namespace zorva::engine
