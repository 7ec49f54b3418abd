/*
 * Keeps a list of the enabled players and calls Animate on them in the frame's animation phase. A
 * player joins in OnEnable and leaves in OnDisable, so an override of either must call the base.
 * Events gathered on the way go out through DeliverEvents.
 */
#include "engine/anim/clips/ClipPlayer.h"

#include "base/Value.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentBatch.h"

namespace zorva::engine {

class ClipPlayer::System {
public:
    System() {
        Engine::Current().At(FramePhase::Animation).Add([this] { AnimateAll(); });
    }

    std::vector<ClipPlayer*> players;

private:
    void AnimateAll() const {
        ComponentBatch batch;
        for (ClipPlayer* player : players) batch.Add(player);
        batch.ForEach([](Component& component) {
            auto& player = static_cast<ClipPlayer&>(component);
            // Asked at the last moment, since a player that ran earlier may have switched this one
            // off.
            if (player.IsActiveAndEnabled()) RunHook(player, "Animate", [&] { player.Animate(); });
        });
    }
};

void ClipPlayer::OnEnable() {
    Engine::Get<System>().players.push_back(this);
}

void ClipPlayer::OnDisable() {
    std::erase(Engine::Get<System>().players, this);
}

void ClipPlayer::DeliverEvents() {
    // The list is emptied before the first handler runs, so a handler that adds events does not
    // disturb this loop.
    for (const AnimationEvent& event : std::exchange(passedEvents, {})) {
        if (!IsDestroyed()) SendMessage(event.functionName, event.stringParameter);
    }
}

}  // namespace zorva::engine
