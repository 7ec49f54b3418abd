/*
 * Runs a clip's time line as a state machine that the per-frame update drives. `Load` returns it
 * to NotReady, the next update prepares the clip and ends in Ready or Error, and later updates
 * move the position while it is Playing. The public controls only change fields, so they make no
 * callbacks themselves.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace zorva::engine {

void VideoClip::Describe(TypeBuilder<VideoClip>& type) {
    type.Base<Asset>()
        .Field("duration", &VideoClip::duration)
        .Field("width", &VideoClip::width)
        .Field("height", &VideoClip::height);
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Base<Behaviour>()
        .Field("clip", &VideoPlayer::clip)
        .Field("autoPlay", &VideoPlayer::autoPlay)
        .Field("loop", &VideoPlayer::loop)
        .Property("state", &VideoPlayer::GetState)
        .Property("position", &VideoPlayer::GetPosition)
        .Method("Load", &VideoPlayer::Load)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop)
        .Method("SeekTo", &VideoPlayer::SeekTo);
}

// Also forgets an earlier `Play`, so a request to play must follow the load unless `autoPlay` is
// set.
void VideoPlayer::Load(VideoClip* newClip) {
    clip = newClip;
    state = State::NotReady;
    position = 0;
    playsWhenReady = hasShownFrame = false;
}

// The wish is noted even when playing cannot start yet, and `Prepare` acts on it. After an error
// only `Load` leads on.
void VideoPlayer::Play() {
    playsWhenReady = true;
    if (state == State::NotReady || state == State::Error) return;
    if (state == State::Ended) position = 0;
    state = State::Playing;
}

void VideoPlayer::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void VideoPlayer::Stop() {
    playsWhenReady = false;
    position = 0;
    if (state != State::NotReady && state != State::Error) state = State::Stopped;
}

void VideoPlayer::SeekTo(float seconds) {
    // With a length of 10, 12 becomes 10 and -1 becomes 0. Without a clip the position stays.
    if (clip) position = std::max(0.0f, std::min(seconds, clip->duration));
}

void VideoPlayer::Update() {
    // A clip that vanishes during playback also goes through `Prepare`, which reports the error.
    if (state == State::NotReady || (state == State::Playing && !clip)) return Prepare();
    if (state == State::Playing) Advance();
}

// A callback may load, stop or play, so the state is set before each and read again after it.
void VideoPlayer::Prepare() {
    // Written as a negation so that a NaN length is refused as well.
    if (!clip || !(clip->duration > 0)) {
        state = State::Error;
        if (OnVideoError) OnVideoError(ErrorUnknown, ErrorUnreadable);
        return;
    }
    state = State::Ready;
    if (OnResize) OnResize();
    if (OnReady) OnReady();
    // If a callback has called `Load`, the state is NotReady and the new clip waits for its own
    // preparation.
    if (state == State::Ready && (autoPlay || playsWhenReady)) Play();
}

void VideoPlayer::Advance() {
    // The first playing update after a load only reports the frame; time starts to run with the
    // next one. The flag is set before the callback, so it is reported once per load.
    if (!std::exchange(hasShownFrame, true)) {
        if (OnVideoFirstFrameReady) OnVideoFirstFrameReady();
        return;
    }
    // The clamp drops any overshoot: 9.9 + 0.3 in a clip of 10 stops at 10, and a loop starts
    // again from 0, not 0.2.
    SeekTo(position + Time::GetUnscaledDeltaTime());
    if (position < clip->duration) return;
    // `Play` rewinds only from Ended, so this comes first. The loop restarts before `OnEnd`, which
    // lets that callback stop it.
    state = State::Ended;
    if (loop) Play();
    if (OnEnd) OnEnd();
}

void RegisterVideoTypes() {
    using enum VideoPlayer::State;
    RegisterEnum<VideoPlayer::State>("Engine.VideoPlayer.State", {{"NotReady", NotReady},
                                                                  {"Ready", Ready},
                                                                  {"Playing", Playing},
                                                                  {"Paused", Paused},
                                                                  {"Stopped", Stopped},
                                                                  {"Ended", Ended},
                                                                  {"Error", VideoPlayer::State::Error}});
    Register<VideoClip>("Engine.VideoClip");
    Register<VideoPlayer>("Engine.VideoPlayer");
}

}  // namespace zorva::engine
