#pragma once

#include "engine/anim/clips/ClipState.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// The base of the components that play clips. Enabled ones run between the frame's Update and LateUpdate.
class ClipPlayer : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Plays this frame's time.
    virtual void Animate() = 0;
    /// Sends `passedEvents` to the object's components. Call it last: they may do anything to this player.
    void DeliverEvents();

    std::vector<AnimationEvent> passedEvents;

private:
    class System;
};

}  // namespace zorva::engine
