/*
 * Plays one clip at a time from a list. States are built from the clips when first needed and
 * dropped by SetClips, and playing shares one of them. Each frame Animate advances that state,
 * poses the transforms, stops at the end and then delivers the events it passed.
 */
#include "engine/anim/clips/Animation.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace zorva::engine {

std::vector<AnimationClip*> Animation::GetClips() const {
    std::vector<AnimationClip*> values;
    for (const auto& each : clips) values.push_back(each.get());
    return values;
}

void Animation::SetClips(const std::vector<AnimationClip*>& values) {
    // Stop comes first, since playing refers to one of the states about to go.
    Stop();
    states.clear();
    clips.assign(values.begin(), values.end());
}

const std::vector<std::shared_ptr<ClipState>>& Animation::GetStates() {
    if (!states.empty()) return states;
    for (const auto& each : clips) {
        // Null clips are skipped, so an index here need not match one in clips.
        if (each) states.push_back(std::make_shared<ClipState>(each.get(), *GetTransform()));
    }
    return states;
}

std::shared_ptr<ClipState> Animation::GetState(std::string_view name) {
    for (const auto& state : GetStates()) {
        if (state->GetName() == name) return state;
    }
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    // Falls back from an empty name to the default clip, then to the first state. An unknown name
    // returns false before Stop, so what is playing goes on.
    if (name.empty() && clip) name = clip->GetName();
    if (name.empty() && !GetStates().empty()) name = states.front()->GetName();
    std::shared_ptr<ClipState> state = GetState(name);
    if (!state) return false;
    if (state != playing) Stop();
    playing = std::move(state);
    return true;
}

void Animation::Stop() {
    if (playing) playing->time = 0;
    playing.reset();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing && (name.empty() || playing->GetName() == name);
}

void Animation::Sample() const {
    if (playing) playing->Apply();
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playAutomatically) Play();
}

void Animation::Animate() {
    if (!playing) return;
    playing->Advance(Time::GetDeltaTime(), passedEvents);
    // Stop rewinds and lets go of the state, so the last pose is applied before it. Events go last
    // because a handler may call Play or Stop, and nothing here uses playing after that.
    Sample();
    if (playing->IsOver()) Stop();
    DeliverEvents();
}

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Base<Behaviour>()
        .Property("clips", &Animation::GetClips, &Animation::SetClips)
        .Stored()
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Property("isPlaying", [](Animation& self) { return self.IsPlaying(); })
        .Method("GetState", &Animation::GetState)
        .Method("Play", &Animation::Play, {""})
        .Method("Stop", &Animation::Stop)
        .Method("IsPlaying", &Animation::IsPlaying)
        .Method("Sample", &Animation::Sample);
}

}  // namespace zorva::engine
