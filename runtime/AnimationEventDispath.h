#pragma once

#include "engine/scene/Behaviour.h"

namespace zorva {

/// Turns the events of an object's animation clips into bus events.
class AnimationEventDispath final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<AnimationEventDispath>& type);

    /// "HIT_3_left" sends "HIT" for this object, with one argument: the list of "3" and "left".
    void AnimatorEvent(std::string_view eventMsg);
};

}  // namespace zorva
