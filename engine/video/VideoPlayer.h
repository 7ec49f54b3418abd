#pragma once

#include "base/Callback.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// What is known of a video: an ".asset" file with its length and size.
class VideoClip final : public Asset {
public:
    static void Describe(TypeBuilder<VideoClip>& type);

    /// In seconds.
    float duration = 0;
    int width = 0;
    int height = 0;
};

/// Stands in for a video player: it runs a clip's time line, on the unscaled clock, and makes a player's callbacks, but
/// decodes and shows nothing. All callbacks come from its per-frame update.
class VideoPlayer final : public Behaviour {
public:
    enum class State { NotReady, Ready, Playing, Paused, Stopped, Ended, Error };

    static void Describe(TypeBuilder<VideoPlayer>& type);

    /// The two codes that `OnVideoError` gets for a clip that is missing or has no length.
    static constexpr int ErrorUnknown = 1;
    static constexpr int ErrorUnreadable = -1004;

    /// The next frame calls `OnResize` and `OnReady`, or else `OnVideoError`.
    void Load(VideoClip* newClip);
    /// From the beginning, unless it is paused. Before the clip is ready, as soon as it is.
    void Play();
    void Pause();
    void Stop();
    void SeekTo(float seconds);

    State GetState() const { return state; }
    float GetPosition() const { return position; }

    Handle<VideoClip> clip;
    bool autoPlay = true;
    /// `OnEnd` comes after each round.
    bool loop = false;

    Callback OnResize;
    Callback OnReady;
    Callback OnVideoFirstFrameReady;
    Callback OnEnd;
    Callback OnVideoError;

private:
    void Update() override;
    void Prepare();
    void Advance();

    State state = State::NotReady;
    float position = 0;
    bool playsWhenReady = false;
    bool hasShownFrame = false;
};

void RegisterVideoTypes();

}  // namespace zorva::engine
