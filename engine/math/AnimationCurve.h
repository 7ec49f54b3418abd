#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"

namespace zorva::engine {

/// A point of a curve with its slopes. An infinite slope holds the earlier key's value up to the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// What a curve gives outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A function of time made of cubic pieces between keys. Held by shared pointer; a copied component gets its own.
class AnimationCurve final : public Object {
public:
    static void Describe(TypeBuilder<AnimationCurve>& type);

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    static std::shared_ptr<AnimationCurve> Linear(float startTime, float startValue, float endTime, float endValue);
    static std::shared_ptr<AnimationCurve> EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Keyframe>& GetKeys() const { return keys; }
    void SetKeys(std::vector<Keyframe> newKeys);
    /// Gives the new key's index; -1, adding nothing, when its time is taken or not finite.
    int AddKey(Keyframe key);
    int GetLength() const { return static_cast<int>(keys.size()); }

    CurveWrap preWrapMode = CurveWrap::Clamp;
    CurveWrap postWrapMode = CurveWrap::Clamp;

private:
    float Wrapped(float time) const;

    std::vector<Keyframe> keys;
};

}  // namespace zorva::engine
