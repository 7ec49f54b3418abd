/*
 * Simulates particles on the CPU and hands them to the object's renderer as billboards. Update or
 * Simulate calls Advance, which cuts the time into steps, moves the living particles, emits new
 * ones and finally calls Show. Emission runs in rounds that BeginRound starts and EmitFor ends or
 * repeats. Two flags steer it: isEmitting says whether a round is running, isPaused only keeps
 * Update from advancing. Particles can therefore outlive their round.
 */
#include "engine/anim/particles/ParticleSystem.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

/// A longer simulation is cut into steps of this length, so that its particles are not all of one age.
constexpr float LongestStep = 0.05f;
// Caps the work of one call. Beyond 50 simulated seconds the steps grow longer instead: 100
// seconds become 1000 steps of 0.1.
constexpr int MostSteps = 1000;

}  // namespace

template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren || GetTransform()->GetChildCount() == 0) return action(*this);
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        const bool wasPaused = std::exchange(system.isPaused, false);
        // A system paused after its round ended, with particles still alive, just lets them
        // finish. If it was not paused, or nothing is left, a new round starts, and older
        // particles stay. IsAlive gets false because children must not decide for this system.
        if (!system.isEmitting && !(wasPaused && system.IsAlive(false))) system.BeginRound();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.isPaused = true; });
}

void ParticleSystem::Stop(bool withChildren) {
    // The pause is lifted too, or the remaining particles would stand still and never die.
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.isEmitting = system.isPaused = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        system.particles.clear();
        // The renderer keeps its own list, which would go on showing the old particles until the
        // next Advance. Emission is not touched, so a running round fills the system again.
        system.Show();
    });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEachSystem(withChildren, [=](ParticleSystem& system) {
        if (restart) {
            system.particles.clear();
            system.BeginRound();
        }
        // Advance does not look at this flag; it only stops Update from adding frame time on top.
        // A later Play goes on from here.
        system.isPaused = true;
        system.Advance(seconds);
    });
}

bool ParticleSystem::IsAlive(bool withChildren) {
    bool isAlive = false;
    ForEachSystem(withChildren,
                  [&](const ParticleSystem& system) { isAlive |= system.isEmitting || !system.particles.empty(); });
    return isAlive;
}

void ParticleSystem::Emit(int count) {
    // What exceeds the limit is dropped, not put off. A zero or negative count does nothing.
    // Called from outside, this works without a round, and the new particles appear at the next
    // Show.
    for (; count > 0 && GetParticleCount() < main.maxParticles; --count) {
        particles.push_back({.position = random::InsideUnitSphere() * radius,
                             .velocity = DrawDirection() * main.startSpeed,
                             .color = main.startColor.Evaluate(random::Value()),
                             .size = main.startSize,
                             .lifetime = main.startLifetime});
    }
}

void ParticleSystem::OnAttached() {
    renderer = GetGameObject()->GetOrAddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Only this system: children that are enabled run their own OnEnable.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

void ParticleSystem::Update() {
    if (IsPlaying()) Advance(Time::GetDeltaTime());
}

void ParticleSystem::BeginRound() {
    roundTime = 0;
    isEmitting = isBurstDue = true;
}

void ParticleSystem::Advance(float seconds) {
    const float simulated = seconds * main.simulationSpeed;
    // Rounding up keeps a step within the limit: 0.12 seconds become 3 steps of 0.04. Zero or
    // negative time gives no steps, and only Show runs.
    const int steps = std::min(math::CeilToInt(simulated / LongestStep), MostSteps);
    for (int step = 0; step < steps; ++step) {
        // Moving comes first, so that particles emitted in this step start at age 0 and in their
        // starting place.
        MoveParticles(simulated / static_cast<float>(steps));
        if (isEmitting) EmitFor(simulated / static_cast<float>(steps));
    }
    Show();
}

void ParticleSystem::MoveParticles(float seconds) {
    // Particles live in the object's space, so the world's gravity is turned into it. Otherwise a
    // tilted object's particles would fall along its own axes.
    const Vector3 pull = GetTransform()->InverseTransformDirection(Physics::Gravity) * main.gravityModifier;
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The velocity changes before it is used: with a pull of -10 and a step of 0.05 it becomes
        // -0.5, and the particle moves by -0.025 in that same step.
        particle.velocity += pull * seconds;
        particle.position += particle.velocity * seconds;
    }
    // The negated test also removes a particle whose lifetime is NaN, which `age >= lifetime`
    // would keep for good.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(isBurstDue, false)) Emit(burstCount);
    // Whole particles are emitted and the rest is carried over. At a rate of 10 and steps of 0.04
    // the sum goes 0.4, 0.8, 1.2; the third step emits one and keeps 0.2. BeginRound leaves this
    // remainder alone.
    dueParticles += rateOverTime * seconds;
    Emit(math::FloorToInt(dueParticles));
    dueParticles -= std::floor(dueParticles);

    roundTime += seconds;
    if (roundTime < main.duration) return;
    isEmitting = false;
    // Sets the burst due again, which goes out in the next step. The new round counts from 0,
    // without the time by which this one ran over.
    if (main.loop) BeginRound();
}

Vector3 ParticleSystem::DrawDirection() const {
    // An evenly drawn z spreads directions evenly over the sphere's cap, where an evenly drawn
    // angle would crowd them around the axis. An angle of 0 gives z = 1, straight ahead; 180 lets
    // z go down to -1.
    const float z = random::Range(std::cos(spreadAngle * math::Deg2Rad), 1.0f);
    const float around = random::Range(0.0f, 2 * math::Pi);
    // Rounding can push 1 - z * z just below zero, whose root would be NaN.
    const float aside = std::sqrt(math::Max(1 - z * z, 0));
    return {aside * std::cos(around), aside * std::sin(around), z};
}

void ParticleSystem::Show() {
    if (!renderer) return;
    std::vector<Billboard>& billboards = renderer->billboards;
    billboards.clear();
    for (const Particle& particle : particles) {
        // Runs from 0 at birth towards 1. With an endScale of 0.5, a particle aged 2.5 of 5
        // seconds is drawn at 0.75 of its size; the stored particle keeps its starting size and
        // colour.
        const float progress = particle.age / particle.lifetime;
        billboards.push_back({.position = particle.position,
                              .size = particle.size * math::Lerp(1, endScale, progress),
                              .color = particle.color * Color::Lerp(Color::White, endTint, progress)});
    }
}

void ParticleGradient::Describe(TypeBuilder<ParticleGradient>& type) {
    type.Constructor<Color>()
        .Constructor<Color, Color>()
        .Field("colorMin", &ParticleGradient::colorMin)
        .Field("colorMax", &ParticleGradient::colorMax)
        .Method("Evaluate", &ParticleGradient::Evaluate);
}

void ParticleMain::Describe(TypeBuilder<ParticleMain>& type) {
    type.Field("duration", &ParticleMain::duration)
        .Field("loop", &ParticleMain::loop)
        .Field("playOnAwake", &ParticleMain::playOnAwake)
        .Field("simulationSpeed", &ParticleMain::simulationSpeed)
        .Field("startLifetime", &ParticleMain::startLifetime)
        .Field("startSpeed", &ParticleMain::startSpeed)
        .Field("startSize", &ParticleMain::startSize)
        .Field("startColor", &ParticleMain::startColor)
        .Field("gravityModifier", &ParticleMain::gravityModifier)
        .Field("maxParticles", &ParticleMain::maxParticles);
}

// A pointer to a member function carries no default arguments, so the header's are repeated in
// braces. Keep the two alike.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Behaviour>()
        .Field("main", &ParticleSystem::main)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("radius", &ParticleSystem::radius)
        .Field("endTint", &ParticleSystem::endTint)
        .Field("endScale", &ParticleSystem::endScale)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::GetParticleCount)
        .Method("Play", &ParticleSystem::Play, {true})
        .Method("Pause", &ParticleSystem::Pause, {true})
        .Method("Stop", &ParticleSystem::Stop, {true})
        .Method("Clear", &ParticleSystem::Clear, {true})
        .Method("Simulate", &ParticleSystem::Simulate, {true, true})
        .Method("Emit", &ParticleSystem::Emit)
        .Method("IsAlive", &ParticleSystem::IsAlive, {true});
}

void RegisterParticleTypes() {
    Register<ParticleGradient>("Engine.ParticleGradient");
    Register<ParticleMain>("Engine.ParticleMain");
    Register<ParticleSystem>("Engine.ParticleSystem");
}

}  // namespace zorva::engine
