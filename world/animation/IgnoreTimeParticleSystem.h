#pragma once

#include "engine/anim/particles/ParticleSystem.h"

namespace zorva {

/// Drives its object's particle system, with that one's children, by unscaled time.
class IgnoreTimeParticleSystem final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<IgnoreTimeParticleSystem>& type);

    /// Looks the systems up again.
    void InitChildren();

private:
    void Awake() override { InitChildren(); }
    void Update() override;

    Handle<engine::ParticleSystem> _rootParticleSystem;
    /// Only recorded: the root system finds its children by itself.
    std::vector<Handle<engine::ParticleSystem>> _particleSystems;
    float _timeCount = 0;
};

}  // namespace zorva
