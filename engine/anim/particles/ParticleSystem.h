#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

class ParticleSystemRenderer;

/// A range of colours, from which each particle draws its own.
struct ParticleGradient {
    static void Describe(TypeBuilder<ParticleGradient>& type);

    ParticleGradient(Color color = Color::White) : colorMin(color), colorMax(color) {}
    ParticleGradient(Color min, Color max) : colorMin(min), colorMax(max) {}

    Color Evaluate(float t) const { return Color::Lerp(colorMin, colorMax, t); }

    Color colorMin;
    Color colorMax;
};

/// How long a particle system runs, and what its particles start as. A part of the system.
class ParticleMain final : public Object {
public:
    static void Describe(TypeBuilder<ParticleMain>& type);

    /// Of one round of emission, in seconds.
    float duration = 5;
    bool loop = true;
    /// Plays whenever it is enabled.
    bool playOnAwake = true;
    float simulationSpeed = 1;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    ParticleGradient startColor;
    /// The share of the world's gravity that pulls at the particles.
    float gravityModifier = 0;
    int maxParticles = 1000;
};

/// Emits particles in a cone around its object's z axis, moves them in that object's space on the scaled clock, and
/// has the object's particle renderer draw them. "With children" means the systems of the active descendants too.
class ParticleSystem final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Goes on after a pause; starts a new round unless one is running.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission. The particles live on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Moves on by that much and leaves the system paused, so that the caller alone drives it.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    void Emit(int count);

    /// Whether it has particles or will still emit some.
    bool IsAlive(bool withChildren = true);
    bool IsPlaying() const { return !isPaused && (isEmitting || !particles.empty()); }
    int GetParticleCount() const { return static_cast<int>(particles.size()); }

    ParticleMain main;
    float rateOverTime = 10;
    /// Emitted at the start of each round.
    int burstCount = 0;
    /// Half the cone's opening, in degrees; 180 is all around.
    float spreadAngle = 25;
    /// Of the sphere in which particles start.
    float radius = 0;
    /// What a particle's colour and size are multiplied by at the end of its life.
    Color endTint = Color::White;
    float endScale = 1;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float lifetime;
        float age = 0;
    };

    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class Action>
    void ForEachSystem(bool withChildren, Action action);
    void BeginRound();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitFor(float seconds);
    Vector3 DrawDirection() const;
    void Show();

    Handle<ParticleSystemRenderer> renderer;
    std::vector<Particle> particles;
    float roundTime = 0;
    /// The fraction of a particle that the rate has brought so far.
    float dueParticles = 0;
    bool isBurstDue = false;
    bool isEmitting = false;
    bool isPaused = false;
};

/// The particles' part of RegisterEngineTypes.
void RegisterParticleTypes();

}  // namespace zorva::engine
