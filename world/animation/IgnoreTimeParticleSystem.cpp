/*
 * Advances a particle system by hand with unscaled frame time, so it runs on while the game's time
 * is slowed or stopped, and ends a non-looping one after its duration.
 */
#include "world/animation/IgnoreTimeParticleSystem.h"

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace zorva {

using namespace engine;

void IgnoreTimeParticleSystem::InitChildren() {
    _rootParticleSystem = GetComponent<ParticleSystem>();
    const std::vector<ParticleSystem*> systems = GetComponentsInChildren<ParticleSystem>();
    _particleSystems.assign(systems.begin(), systems.end());
}

void IgnoreTimeParticleSystem::Update() {
    ParticleSystem* root = _rootParticleSystem.get();
    if (!root || !root->IsAlive()) {
        // The next play then counts its duration from zero.
        _timeCount = 0;
        return;
    }
    _timeCount += Time::GetUnscaledDeltaTime();
    root->Simulate(Time::GetUnscaledDeltaTime(), true, false);
    // A looping system is never stopped here.
    if (root->main.loop || _timeCount < root->main.duration) return;
    root->Stop();
    root->Clear();
    _timeCount = 0;
}

void IgnoreTimeParticleSystem::Describe(TypeBuilder<IgnoreTimeParticleSystem>& type) {
    type.Base<Behaviour>().Method("InitChildren", &IgnoreTimeParticleSystem::InitChildren);
}

}  // namespace zorva
