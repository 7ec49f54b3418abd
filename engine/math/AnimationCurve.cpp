/*
 * Evaluates curves as cubic pieces between keys, and builds and edits the key list. Every change
 * to the list goes through `AddKey`, which keeps the times finite, distinct and ascending.
 * `Evaluate` depends on that order: it wraps the time into the keyed range, finds the two keys
 * around it by binary search and blends them with `Hermite`.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/math/FloatMath.h"

namespace zorva::engine {
namespace {

// Needs `to` later than `from`, or the division fails. Slopes are per unit of time, so they are
// scaled by the duration first. From 0 to 1 with flat slopes, a quarter of the way gives 0.25 *
// 0.25 * (3 - 0.5) = 0.15625.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float duration = to.time - from.time;
    const float t = (time - from.time) / duration;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * duration;
    const float arriving = to.inTangent * duration;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
    type.Constructor<std::vector<Keyframe>>({nullptr});
    type.Property("keys", &AnimationCurve::GetKeys, &AnimationCurve::SetKeys).Stored();
    type.Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode)
        .Property("length", &AnimationCurve::GetLength)
        .StaticMethod("Linear", &Linear)
        .StaticMethod("EaseInOut", &EaseInOut)
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Method("AddKey", &AnimationCurve::AddKey);
}

std::shared_ptr<AnimationCurve> AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                                       float endValue) {
    // Equal times would divide by zero. `AddKey` then refuses the second key, which leaves a
    // constant curve.
    const float slope = startTime != endTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return std::make_shared<AnimationCurve>(
        std::vector<Keyframe>{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

std::shared_ptr<AnimationCurve> AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                                          float endValue) {
    return std::make_shared<AnimationCurve>(std::vector<Keyframe>{{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    time = Wrapped(time);
    // Negated so that NaN also ends here. `Wrapped` yields NaN when a looping curve has a single
    // key, since its range has no length.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time is now strictly between the first and last keys, so `next` has a key before it and
    // is never the end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    return Hermite(*(next - 1), *next, time);
}

// Needs at least one key. With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5.
float AnimationCurve::Wrapped(float time) const {
    const float start = keys.front().time;
    const float end = keys.back().time;
    const CurveWrap wrap = time < start ? preWrapMode : time > end ? postWrapMode : CurveWrap::Clamp;
    if (wrap == CurveWrap::Loop) return start + math::Repeat(time - start, end - start);
    if (wrap == CurveWrap::PingPong) return start + math::PingPong(time - start, end - start);
    return time;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> newKeys) {
    keys.clear();
    // Sorts as it goes; of keys that share a time, the first one stays.
    for (const Keyframe& key : newKeys) AddKey(key);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (!std::isfinite(key.time) || (place != keys.end() && place->time == key.time)) return -1;
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

}  // namespace zorva::engine
