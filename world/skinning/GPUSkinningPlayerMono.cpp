/*
 * Ties a scene component to its player: it builds the player from the component's assets, advances
 * it by the engine's frame time and takes it down again. `Init` registers the component with the
 * manager to get a resource set, then makes the player on that set. `OnEnable` and `OnDisable`
 * keep the list that `StaticUpdate` walks, so a disabled component keeps its player but is not
 * advanced. `OnDestroy` drops the player and the assets before the component leaves its set.
 */
#include "world/skinning/GPUSkinningPlayerMono.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentBatch.h"
#include "world/skinning/GPUSkinningPlayerResources.h"

namespace zorva {

using namespace engine;

namespace {

/// What all the components share. An engine service.
struct SkinningWorld {
    std::vector<GPUSkinningPlayerMono*> _monos;
    GPUSkinningPlayerMonoManager playerManager;
};

}  // namespace

GPUSkinningPlayerMono::~GPUSkinningPlayerMono() {
    if (player) OnDestroy();  // The hook does not run for a component that was set up but never woke.
}

void GPUSkinningPlayerMono::StaticUpdate() {
    ComponentBatch batch;
    // The list is copied into a batch first, because an event handler may enable, disable or
    // destroy components and so change `_monos` during the walk.
    for (GPUSkinningPlayerMono* mono : Engine::Get<SkinningWorld>()._monos) batch.Add(mono);
    batch.ForEach([](Component& mono) {
        RunHook(mono, "StaticUpdate", [&] { static_cast<GPUSkinningPlayerMono&>(mono).UpdatePlayer(); });
    });
}

void GPUSkinningPlayerMono::Init() {
    if (player || !anim || !mesh || !mtrl || !textureRawData || IsDestroyed()) return;
    GPUSkinningPlayerMonoManager& manager = Engine::Get<SkinningWorld>().playerManager;
    auto set = manager.Register(anim.get(), mesh.get(), mtrl.get(), textureRawData.get(), this);
    try {
        player = std::make_shared<GPUSkinningPlayer>(*GetGameObject(), std::move(set));
    } catch (const Error&) {
        // The set already lists this component, so a failed start takes it out again; a set left
        // without components is destroyed.
        manager.Unregister(this);
        throw;
    }
    // The settings follow the assignment of `player`, because `SetLODEnabled` makes the set look
    // this player up through `GetPlayer`.
    player->SetRootMotionEnabled(rootMotionEnabled);
    player->SetLODEnabled(lodEnabled);
    player->cullingMode = cullingMode;
    if (defaultPlayingClipIndex < 0 || anim->clips.empty()) return;
    // An index past the end means the last clip: 5 with three clips gives 2.
    const size_t clip = std::min<size_t>(defaultPlayingClipIndex, anim->clips.size() - 1);
    player->Play(Require(anim->clips[clip]).name, false, -1);
}

void GPUSkinningPlayerMono::SetMotionSpeed(std::string_view clipName, float speed) {
    const std::lock_guard guard(speedLock);
    _motionCustomSpeed[clipName] = speed;
}

float GPUSkinningPlayerMono::GetMotionSpeed(std::string_view clipName) const {
    const std::lock_guard guard(speedLock);
    const float* speed = _motionCustomSpeed.Find(clipName);
    // A clip whose speed was never set runs at its normal pace.
    return speed ? *speed : 1;
}

void GPUSkinningPlayerMono::UpdatePlayer() {
    // The copy keeps the player alive until `Update` has returned, even if a handler destroys this
    // component and `OnDestroy` resets the member.
    const std::shared_ptr<GPUSkinningPlayer> updated = player;
    if (!updated || updated->PlayingClipName().empty()) return;
    const float frameTime = isIgnoreTimeScale ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime();
    // The factors multiply: a clip speed of 1.5, a frame of 0.02 seconds and a `movieSpeedPercent`
    // of 0.5 advance the clip by 0.015 seconds.
    updated->Update(GetMotionSpeed(updated->PlayingClipName()) * frameTime * movieSpeedPercent);
}

void GPUSkinningPlayerMono::OnEnable() {
    Engine::Get<SkinningWorld>()._monos.push_back(this);
}

void GPUSkinningPlayerMono::OnDisable() {
    std::erase(Engine::Get<SkinningWorld>()._monos, this);
}

void GPUSkinningPlayerMono::OnDestroy() {
    player.reset();
    anim.reset();
    mesh.reset();
    mtrl.reset();
    textureRawData.reset();
    // `Find` may give null, so a component can still be destroyed when the shared world does not
    // exist.
    if (auto* world = Engine::Find<SkinningWorld>()) world->playerManager.Unregister(this);
}

void GPUSkinningPlayerMono::Describe(TypeBuilder<GPUSkinningPlayerMono>& type) {
    using Self = GPUSkinningPlayerMono;
    type.Base<Behaviour>()
        .Property(
            "isIgnoreTimeScale", [](Self& self) { return self.isIgnoreTimeScale.load(); },
            [](Self& self, bool value) { self.isIgnoreTimeScale = value; })
        .Stored()
        .Property(
            "movieSpeedPercent", [](Self& self) { return self.movieSpeedPercent.load(); },
            [](Self& self, float value) { self.movieSpeedPercent = value; })
        .Stored()
        .Field("isDispathEvent", &Self::isDispathEvent)
        .Field("anim", &Self::anim)
        .Field("mesh", &Self::mesh)
        .Field("mtrl", &Self::mtrl)
        .Field("textureRawData", &Self::textureRawData)
        .Field("defaultPlayingClipIndex", &Self::defaultPlayingClipIndex)
        .Field("rootMotionEnabled", &Self::rootMotionEnabled)
        .Field("lodEnabled", &Self::lodEnabled)
        .Field("cullingMode", &Self::cullingMode);
}

}  // namespace zorva
