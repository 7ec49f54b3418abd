/*
 * Passes a video player's callbacks through to scripts as properties that read and write the
 * player's own members, so nothing is stored here. The player is looked up in `Awake` and let go
 * in `OnDestroy`.
 */
#include "world/animation/CustomMediaPlayerCtrl.h"

#include "base/TypeBuilder.h"

namespace zorva {

using engine::VideoPlayer;

// The member is a template argument, so the accessors need no captures.
template <Callback VideoPlayer::*callback>
void CustomMediaPlayerCtrl::DescribeCallback(TypeBuilder<CustomMediaPlayerCtrl>& type, std::string_view name) {
    type.Property(
        name, [](CustomMediaPlayerCtrl& self) { return (*self._mpc).*callback; },
        [](CustomMediaPlayerCtrl& self, Callback value) { (*self._mpc).*callback = std::move(value); });
}

void CustomMediaPlayerCtrl::Describe(TypeBuilder<CustomMediaPlayerCtrl>& type) {
    type.Base<Behaviour>();
    DescribeCallback<&VideoPlayer::onResize>(type, "OnResize");
    DescribeCallback<&VideoPlayer::onReady>(type, "OnReady");
    DescribeCallback<&VideoPlayer::onEnd>(type, "OnEnd");
    // From here on the script names differ from the members'.
    DescribeCallback<&VideoPlayer::onError>(type, "OnVideoError");
    DescribeCallback<&VideoPlayer::onFirstFrameReady>(type, "OnVideoFirstFrameReady");
}

}  // namespace zorva
