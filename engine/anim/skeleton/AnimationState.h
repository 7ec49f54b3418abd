#pragma once

#include <deque>

#include "engine/anim/CallbackEvent.h"
#include "engine/anim/skeleton/SkeletonData.h"

namespace zorva::engine {

class Skeleton;

/// One playing, or waiting, of a skeleton's animation on a track. Shared by its state and scripts.
class TrackEntry final : public Object {
public:
    static void Describe(TypeBuilder<TrackEntry>& type);

    TrackEntry(int trackIndex, std::shared_ptr<const SkeletonClip> clip)
        : trackIndex(trackIndex), clip(std::move(clip)) {}

    int GetTrackIndex() const { return trackIndex; }
    const std::string& GetAnimationName() const { return clip->name; }
    float GetDuration() const { return clip->duration; }
    /// Whether it has played to its end at least once.
    bool IsComplete() const { return trackTime >= clip->duration; }

    /// Raised with this entry at its end, and in a loop at the end of each round.
    CallbackEvent complete;
    bool loop = false;
    float trackTime = 0;
    float timeScale = 1;
    /// Of the fade from the entry before it.
    float mixDuration = 0;
    /// While it waits: the track time of the entry before it at which it takes over.
    float delay = 0;

private:
    friend class AnimationState;

    /// Tells whether that completed it.
    bool Advance(float seconds);
    float GetClipTime() const;

    int trackIndex;
    std::shared_ptr<const SkeletonClip> clip;
    bool hasCompleted = false;
};

/// What a skeleton plays: numbered tracks, the higher overriding the lower, each with a queue of entries that fade
/// into one another. Like the skeleton it is for any one thread, and is shared by its component and scripts.
class AnimationState final : public Object {
public:
    static constexpr int TrackLimit = 32;

    static void Describe(TypeBuilder<AnimationState>& type);

    AnimationState(std::shared_ptr<const SkeletonData> data, float defaultMix)
        : data(std::move(data)), defaultMix(defaultMix) {}

    /// Plays it now and drops the track's queue. Throws for an unknown name or a bad track.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view name, bool loop);
    /// Queues it for `delay` seconds after the start of the track's last entry, or with 0 for that entry's end.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view name, bool loop, float delay);
    /// Null for an empty track.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks() { tracks.clear(); }

    /// The handlers run at the end, and may change the tracks.
    void Update(float seconds);
    /// Poses a skeleton of the same data, starting from its set-up pose.
    void Apply(Skeleton& skeleton) const;

    /// Raised with the entry, after that entry's own event.
    CallbackEvent complete;
    float timeScale = 1;

private:
    struct Track {
        void Start(std::shared_ptr<TrackEntry> entry);
        void Apply(Skeleton& skeleton) const;

        std::shared_ptr<TrackEntry> current;
        std::shared_ptr<TrackEntry> fading;
        float mixTime = 0;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> NewEntry(int trackIndex, std::string_view name, bool loop);

    std::shared_ptr<const SkeletonData> data;
    float defaultMix;
    std::vector<Track> tracks;
};

}  // namespace zorva::engine
