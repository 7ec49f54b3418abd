#pragma once

#include "engine/anim/clips/AnimationClip.h"

namespace zorva::engine {

/// One clip bound to the transforms of one object, and how far it has played. Shared by its player and scripts.
class ClipState final : public Object {
public:
    static void Describe(TypeBuilder<ClipState>& type);

    /// Without a clip it has no length and moves nothing.
    ClipState(AnimationClip* clip, Transform& root);

    AnimationClip* GetClip() const { return clip.get(); }
    const std::string& GetName() const { return name; }
    float GetLength() const { return length; }
    /// In lengths of the clip; it goes on counting past 1.
    float GetNormalizedTime() const { return length > 0 ? time / length : 1; }
    void SetNormalizedTime(float value) { time = value * length; }

    /// Moves on by `seconds` times the speed, and appends the events that it passes going forwards.
    void Advance(float seconds, std::vector<AnimationEvent>& passed);
    /// Whether a clip that plays once has run out, at either end.
    bool IsOver() const;
    void Apply(float weight = 1) const;

    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;

private:
    float GetTimeInClip() const;
    void CollectEvents(float from, float to, std::vector<AnimationEvent>& passed) const;

    Handle<AnimationClip> clip;
    std::string name;
    float length = 0;
    /// One for each track; null where the object has no such descendant.
    std::vector<Handle<Transform>> targets;
};

}  // namespace zorva::engine
