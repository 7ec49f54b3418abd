/*
 * Owns the engine's services and drives them through one frame at a time in a fixed order. The
 * constructor makes the basic services, and the destructor ends services youngest first.
 * `RunFrame` goes from input and loading through fixed steps and the update to drawing, and frees
 * destroyed objects at the end. Hooks run through the scheduler, while other parts join in at the
 * phases that `RunPhase` raises.
 */
#include "engine/Engine.h"

#include "base/Errors.h"
#include "core/log/ConsoleLog.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/device/Console.h"
#include "engine/scene/HookScheduler.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Timers.h"
#include "engine/scene/World.h"

namespace zorva::engine {

namespace {

void ForwardToConsole(ConsoleLog::Level level, std::string_view line) {
    using Level = ConsoleLog::Level;
    Console::Write(level == Level::Plain     ? LogType::Log
                   : level == Level::Warning ? LogType::Warning
                                             : LogType::Error,
                   line);
}

}  // namespace

Engine::Engine() {
    if (current) throw StateError("There already is an engine");
    RegisterEngineTypes();
    ConsoleLog::SetSink(ForwardToConsole);
    Time::Reset();
    // Set before the services are made, so `Current` already answers while they start.
    current = this;
    // Made first so that they go last: every other service may use them as it ends.
    Get<World>();
    Get<AssetStore>();
    Get<HookScheduler>();
    Get<TimerQueues>();
    Get<RoutineRunner>();
}

Engine::~Engine() {
    World& world = Get<World>();
    // Scene objects go before the assets; each of the two steps is followed by a pass that frees
    // what it destroyed.
    world.ShutDown();
    world.FreeDestroyed();
    Get<AssetStore>().DestroyAll();
    world.FreeDestroyed();
    // Takes the youngest service off the list and clears its shortcut before it is destroyed at
    // the end of the round. `current` is still set meanwhile, so an ending service can reach the
    // older ones.
    while (!services.empty()) {
        const ServiceSlot youngest = std::move(services.back());
        services.pop_back();
        *youngest.shortcut = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw StateError("The engine is not running");
    return *current;
}

void Engine::Step(double seconds) {
    Time::Skip(seconds);
    RunFrame();
}

void Engine::RunFrame() {
    if (std::exchange(isInFrame, true)) throw StateError("A frame can't be run from inside a frame");
    Time::BeginFrame();
    Console::DeliverPending();
    Get<World>().DestroyRequested();
    SceneManager::RunRequests();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Loading);
    RunFixedSteps();
    RunPhase(FramePhase::Events);
    RunUpdate();
    RunPhase(FramePhase::PreRender);
    RunPhase(FramePhase::Canvas);
    RunPhase(FramePhase::Render);
    FinishFrame();
    isInFrame = false;
}

void Engine::RunFixedSteps() {
    HookScheduler& hooks = Get<HookScheduler>();
    hooks.RunStarts();
    // Runs as often as fixed time is due, which may be not at all in a short frame.
    while (Time::NextFixedStep()) {
        hooks.Run(FrameHook::FixedUpdate);
        RunPhase(FramePhase::Physics);
        Get<RoutineRunner>().ResumeDue(Wait::Kind::FixedUpdate);
    }
}

void Engine::RunUpdate() {
    HookScheduler& hooks = Get<HookScheduler>();
    hooks.RunStarts();
    hooks.Run(FrameHook::Update);
    Get<TimerQueues>().general.RunDue();
    Get<TimerQueues>().scene.RunDue();
    Get<RoutineRunner>().ResumeDue(Wait::Kind::Frames);
    RunPhase(FramePhase::Animation);
    // Update hooks, timers, routines and animation may have added behaviours, which must start
    // before their first LateUpdate.
    hooks.RunStarts();
    hooks.Run(FrameHook::LateUpdate);
    hooks.RunStarts();
    Get<World>().DestroyRequested();
}

void Engine::FinishFrame() {
    Get<RoutineRunner>().ResumeDue(Wait::Kind::EndOfFrame);
    RunPhase(FramePhase::EndOfFrame);
    Get<World>().DestroyRequested();
    // Unloading comes after the requested destructions, so it sees what they left, and before the
    // freeing pass that ends the frame.
    Get<AssetStore>().UnloadUnusedIfRequested();
    Get<World>().FreeDestroyed();
}

void Engine::RunPhase(FramePhase phase) {
    At(phase).Raise();
}

void Engine::RunRenderPass() {
    Get<HookScheduler>().Run(FrameHook::OnRenderObject);
}

void Engine::RunGuiPass() {
    Get<HookScheduler>().Run(FrameHook::OnGUI);
}

void Engine::SetPaused(bool paused) {
    // The exchange gives the old state, so a repeated notice of the same state reaches no
    // behaviour.
    if (std::exchange(isPaused, paused) == paused) return;
    HookScheduler::Broadcast("OnApplicationPause", [paused](Behaviour& each) { each.OnApplicationPause(paused); });
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) return;
    HookScheduler::Broadcast("OnApplicationFocus", [focused](Behaviour& each) { each.OnApplicationFocus(focused); });
}

void Engine::NotifyQuit() {
    if (std::exchange(hasQuit, true)) return;
    HookScheduler::Broadcast("OnApplicationQuit", [](Behaviour& each) { each.OnApplicationQuit(); });
}

}  // namespace zorva::engine
