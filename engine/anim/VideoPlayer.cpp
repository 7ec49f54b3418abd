/*
 * Describes VideoPlayer to the type registry as a Component, without its callbacks.
 */
#include "engine/anim/VideoPlayer.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Base<Component>();
}

}  // namespace zorva::engine
