#pragma once

#include "engine/anim/VideoPlayer.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// Lets scripts set the callbacks of its object's video player.
class CustomMediaPlayerCtrl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<CustomMediaPlayerCtrl>& type);

private:
    template <Callback engine::VideoPlayer::*callback>
    static void DescribeCallback(TypeBuilder<CustomMediaPlayerCtrl>& type, std::string_view name);

    void Awake() override { _mpc = GetComponent<engine::VideoPlayer>(); }
    void OnDestroy() override { _mpc.reset(); }

    Handle<engine::VideoPlayer> _mpc;
};

}  // namespace zorva
