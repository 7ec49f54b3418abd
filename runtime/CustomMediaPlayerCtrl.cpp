/*
 * Exposes the callbacks of a video player as properties of this component. Nothing is stored here:
 * reads and writes go straight to the player that Awake looked up.
 */
#include "runtime/CustomMediaPlayerCtrl.h"

#include "base/TypeBuilder.h"

namespace zorva {

using engine::VideoPlayer;

// The member is a template argument, not a parameter, so the two lambdas need no capture.
template <Callback VideoPlayer::*Member>
void CustomMediaPlayerCtrl::Forward(TypeBuilder<CustomMediaPlayerCtrl>& type, const char* name) {
    type.Property(
        name, [](const CustomMediaPlayerCtrl& self) { return (*self._mpc).*Member; },
        [](CustomMediaPlayerCtrl& self, const Callback& callback) { (*self._mpc).*Member = callback; });
}

void CustomMediaPlayerCtrl::Describe(TypeBuilder<CustomMediaPlayerCtrl>& type) {
    type.Base<Behaviour>();
    Forward<&VideoPlayer::OnResize>(type, "OnResize");
    Forward<&VideoPlayer::OnReady>(type, "OnReady");
    Forward<&VideoPlayer::OnEnd>(type, "OnEnd");
    Forward<&VideoPlayer::OnVideoError>(type, "OnVideoError");
    Forward<&VideoPlayer::OnVideoFirstFrameReady>(type, "OnVideoFirstFrameReady");
}

}  // namespace zorva
