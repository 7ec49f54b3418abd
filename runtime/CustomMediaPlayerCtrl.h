#pragma once

#include "engine/video/VideoPlayer.h"

namespace zorva {

/// Lets scripts set the callbacks of the video player on the same object.
class CustomMediaPlayerCtrl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<CustomMediaPlayerCtrl>& type);

private:
    template <Callback engine::VideoPlayer::*Member>
    static void Forward(TypeBuilder<CustomMediaPlayerCtrl>& type, const char* name);

    void Awake() override { _mpc = GetComponent<engine::VideoPlayer>(); }
    void OnDestroy() override { _mpc.reset(); }

    Handle<engine::VideoPlayer> _mpc;
};

}  // namespace zorva
