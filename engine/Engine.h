#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/scene/Notification.h"

namespace zorva::engine {

/// The points of a frame at which the engine's subsystems run, in order. docs/engine.md has the whole frame.
enum class FramePhase {
    Input,       ///< The clock has moved and requested scenes are loaded: read the devices.
    Loading,     ///< Advance asynchronous loads and web requests.
    Physics,     ///< After each FixedUpdate pass: none, one or several times a frame.
    Events,      ///< Deliver pointer events, just before the Update pass.
    Animation,   ///< After Update, timers and routines; before LateUpdate.
    PreRender,   ///< After LateUpdate: poses are final.
    Canvas,      ///< Rebuild layout and UI geometry.
    Render,      ///< Draw. The renderer calls RunRenderPass and RunGuiPass from here.
    EndOfFrame,  ///< After the routines that wait for the end of the frame.
};

/// Steps frames, and owns every scene object, asset and engine service. There is one at a time, made by the player or
/// by a test, and all of the engine is for the main thread unless it says otherwise.
class Engine {
public:
    Engine();
    /// Destroys every scene object (with its hooks), then every asset, then the services, youngest first.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws when there is none.
    static Engine& Current();
    static bool Exists() { return current != nullptr; }

    /// The current engine's one instance of a service, default-constructed at first use. State that must not outlive
    /// the engine belongs in a service, not in a static. Its constructor is the place to join a frame phase.
    template <class Service>
    static Service& Get();
    /// Null when there is no engine, or that service has not been made or is already gone.
    template <class Service>
    static Service* Find();

    Notification<>& At(FramePhase phase) { return phases[static_cast<size_t>(phase)]; }

    /// Runs one frame, which covers the real time that has passed since the last (see Time).
    void RunFrame();
    /// Moves the real clock on by that much, then runs one frame.
    void Step(double seconds);

    /// Call OnRenderObject and OnGUI of the components that have them.
    void RunRenderPass();
    void RunGuiPass();

    /// These tell the components on active objects about a change. Not running frames meanwhile is up to the player.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return isPaused; }
    bool IsFocused() const { return isFocused; }
    /// Calls OnApplicationQuit, once.
    void NotifyQuit();

private:
    struct ServiceSlot {
        std::shared_ptr<void> instance;
        void** shortcut;
    };

    template <class Service>
    static inline void* serviceOf = nullptr;

    void RunFixedSteps();
    void RunUpdate();
    void RunPhase(FramePhase phase);
    void FinishFrame();

    static inline Engine* current = nullptr;

    std::array<Notification<>, static_cast<size_t>(FramePhase::EndOfFrame) + 1> phases;
    std::vector<ServiceSlot> services;
    bool isInFrame = false;
    bool isPaused = false;
    bool isFocused = true;
    bool hasQuit = false;
};

template <class Service>
Service* Engine::Find() {
    return static_cast<Service*>(serviceOf<Service>);
}

template <class Service>
Service& Engine::Get() {
    if (!serviceOf<Service>) [[unlikely]] {
        Engine& engine = Current();
        std::shared_ptr<void> instance = std::make_shared<Service>();
        serviceOf<Service> = instance.get();
        engine.services.push_back({std::move(instance), &serviceOf<Service>});
    }
    return *Find<Service>();
}

}  // namespace zorva::engine
