#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace zorva::engine {

class Transform;

/// What a clip does at its end. `Default` is `Once`, which stops; `ClampForever` holds the last pose and goes on.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

/// The keys of one transform. Each channel has a value for every time, or is empty and then left alone.
struct TransformTrack {
    static void Describe(TypeBuilder<TransformTrack>& type);

    /// Moves the local pose `weight` of the way to the track's at that time.
    void Apply(Transform& target, float time, float weight) const;

    /// From the animated object.
    std::string path;
    std::vector<float> times;
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    std::vector<Vector3> scales;
};

/// A call by name, with one text, to the components of the animated object.
struct AnimationEvent {
    static void Describe(TypeBuilder<AnimationEvent>& type);

    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

/// Keyed local poses of an object's descendants, blended linearly, and events in order of time. A ".anim" file.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<TransformTrack> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace zorva::engine
