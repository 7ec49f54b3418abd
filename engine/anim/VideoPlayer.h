#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

namespace zorva::engine {

/// Where a platform's video component meets the game: it derives from this, and calls those callbacks that are set.
/// The engine itself decodes no video.
class VideoPlayer : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    Callback onResize;
    Callback onReady;
    Callback onEnd;
    Callback onError;
    Callback onFirstFrameReady;
};

}  // namespace zorva::engine
