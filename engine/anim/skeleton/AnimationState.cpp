/*
 * Plays skeleton animations on numbered tracks, each with a current entry, one that may be fading
 * out, and a queue. SetAnimation replaces what a track plays, AddAnimation queues behind it, and
 * both build their entry through NewEntry. Update moves the clocks, starts queued entries and then
 * reports completions; Apply turns the result into a pose without changing the state. Later tracks
 * are applied over earlier ones.
 */
#include "engine/anim/skeleton/AnimationState.h"

#include "base/TypeBuilder.h"
#include "engine/anim/skeleton/Skeleton.h"

namespace zorva::engine {

bool TrackEntry::Advance(float seconds) {
    const float before = std::exchange(trackTime, trackTime + seconds * timeScale);
    const float duration = clip->duration;
    if (loop && duration > 0) return std::floor(trackTime / duration) > std::floor(before / duration);
    return !std::exchange(hasCompleted, IsComplete()) && IsComplete();
}

float TrackEntry::GetClipTime() const {
    return loop && clip->duration > 0 ? math::Repeat(trackTime, clip->duration) : trackTime;
}

void AnimationState::Track::Start(std::shared_ptr<TrackEntry> entry) {
    // An entry that was still fading out is dropped here, so at most two are mixed on a track. The
    // first entry has nothing to fade from and applies in full.
    fading = std::exchange(current, std::move(entry));
    mixTime = 0;
}

void AnimationState::Track::Apply(Skeleton& skeleton) const {
    if (!current) return;
    // With a mixDuration of 0 the comparison fails before the division. With 0.2 and a mixTime of
    // 0.05 the mix is 0.25, and timelines that only the old animation moves get 0.75.
    const float mix = fading && mixTime < current->mixDuration ? mixTime / current->mixDuration : 1;
    if (mix < 1) {
        // What the new animation moves too is faded by that; the rest must fade by itself.
        for (const SkeletonTimeline& timeline : fading->clip->timelines)
            skeleton.Apply(timeline, fading->GetClipTime(), current->clip->Moves(timeline) ? 1 : 1 - mix);
    }
    for (const SkeletonTimeline& timeline : current->clip->timelines)
        skeleton.Apply(timeline, current->GetClipTime(), mix);
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, std::string_view name, bool loop) {
    const SkeletonClip* clip = data->animations.Find(name);
    // Thrown before anything is changed, so after an unknown name the tracks play on as they were.
    if (!clip) Throw<ArgumentError>("The skeleton has no animation \"{}\"", name);
    // Using track 2 when there is only track 0 makes three; the one between has no current entry
    // and is passed over.
    tracks.resize(std::max(tracks.size(), CheckIndex(trackIndex, TrackLimit) + 1));
    // Shares ownership of the whole skeleton data while pointing at one clip in it, so the entry
    // keeps its clip alive.
    auto entry = std::make_shared<TrackEntry>(trackIndex, std::shared_ptr<const SkeletonClip>(data, clip));
    entry->loop = loop;
    entry->mixDuration = defaultMix;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    auto entry = NewEntry(trackIndex, name, loop);
    tracks[trackIndex].queue.clear();
    tracks[trackIndex].Start(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view name, bool loop,
                                                         float delay) {
    // With nothing to wait for, it starts at once and the delay is ignored.
    if (!GetCurrent(trackIndex)) return SetAnimation(trackIndex, name, loop);
    auto entry = NewEntry(trackIndex, name, loop);
    Track& track = tracks[trackIndex];
    const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
    const float roundStart = last.trackTime - last.GetClipTime();
    // Delays are measured on the track time of the entry before. Without one given, it is the end
    // of that entry's present round: at track time 5 of a loop of 2 the round began at 4, so the
    // delay is 6. Without looping the round starts at 0.
    entry->delay = delay > 0 ? delay : roundStart + last.GetDuration();
    track.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    // The cast turns a negative index into a huge one, which gives null as well.
    return static_cast<size_t>(trackIndex) < tracks.size() ? tracks[trackIndex].current : nullptr;
}

void AnimationState::ClearTrack(int trackIndex) {
    // The queue and the fading entry go too, and the next Apply no longer has this track's pose.
    if (GetCurrent(trackIndex)) tracks[trackIndex] = {};
}

void AnimationState::Update(float seconds) {
    seconds *= timeScale;
    // Listeners run after the loop because they may call SetAnimation, which can resize `tracks`
    // under it. The shared pointers keep replaced entries alive until they are told.
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (Track& track : tracks) {
        if (!track.current) continue;
        if (track.current->Advance(seconds)) completed.push_back(track.current);
        // The fade runs on the state's time scale, not on the entry's own.
        track.mixTime += seconds;
        if (track.mixTime >= track.current->mixDuration) track.fading.reset();
        if (track.fading) track.fading->Advance(seconds);
        // At most one queued entry starts in an Update. It starts from its own track time, and the
        // time by which the last one ran over is not passed on.
        if (!track.queue.empty() && track.current->trackTime >= track.queue.front()->delay) {
            track.Start(track.queue.front());
            track.queue.pop_front();
        }
    }
    for (const auto& entry : completed) {
        entry->complete.Invoke(entry);
        complete.Invoke(entry);
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting afresh keeps parts that no timeline moves now from holding an earlier pose. World
    // transforms come last, as they depend on what the tracks have set.
    skeleton.SetToSetupPose();
    for (const Track& track : tracks) track.Apply(skeleton);
    skeleton.UpdateWorldTransform();
}

void TrackEntry::Describe(TypeBuilder<TrackEntry>& type) {
    type.Property("trackIndex", &TrackEntry::GetTrackIndex)
        .Property("animationName", &TrackEntry::GetAnimationName)
        .Property("duration", &TrackEntry::GetDuration)
        .Property("isComplete", &TrackEntry::IsComplete)
        .Field("complete", &TrackEntry::complete)
        .Field("loop", &TrackEntry::loop)
        .Field("trackTime", &TrackEntry::trackTime)
        .Field("timeScale", &TrackEntry::timeScale)
        .Field("mixDuration", &TrackEntry::mixDuration)
        .Field("delay", &TrackEntry::delay);
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Field("complete", &AnimationState::complete)
        .Field("timeScale", &AnimationState::timeScale)
        .Method("SetAnimation", &AnimationState::SetAnimation)
        .Method("AddAnimation", &AnimationState::AddAnimation, {0})
        .Method("GetCurrent", &AnimationState::GetCurrent)
        .Method("ClearTrack", &AnimationState::ClearTrack)
        .Method("ClearTracks", &AnimationState::ClearTracks);
}

}  // namespace zorva::engine
