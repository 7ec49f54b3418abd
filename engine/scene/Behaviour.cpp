/*
 * Turns changes of an object's activity and of the enabled flag into life-cycle hooks, and keeps
 * the component's routines and delayed calls. Activity changes and SetEnabled meet in
 * SyncLifeCycle, which compares the flags with what has already run and hands the outcome to
 * SetLive. EndLifeCycle closes the component for good: once hasEnded is set, no routine or delayed
 * call can be added and it can't go live again. Routines stop when the object goes inactive, while
 * delayed calls last until they run out, are cancelled or the component ends.
 */
#include "engine/scene/Behaviour.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/ComponentBatch.h"
#include "engine/scene/HookScheduler.h"
#include "engine/scene/NamedCall.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Timers.h"

namespace zorva::engine {
namespace {

struct DelayedCall {
    bool IsNamed(std::string_view wanted) const { return wanted.empty() || name == wanted; }

    std::string name;
    TimerHandle timer;
};

// The name is checked here, so that a misspelt one throws at the call and not when the timer
// fires. The callback holds a plain reference to the component, which relies on EndLifeCycle
// cancelling whatever is pending.
void InvokeByName(Behaviour& behaviour, const std::string& method, float delay, float interval) {
    if (!behaviour.GetType().FindMethod(method)) {
        Throw<KeyError>("{} has no method {}", behaviour.GetType().Name(), method);
    }
    const auto call = [&behaviour, method] { CallByName(behaviour, method, {}); };
    behaviour.Invoke(method, call, delay, interval);
}

}  // namespace

/// Kept apart because few components have any.
struct Behaviour::Tasks {
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
    type.Base<Component>();
    type.Property("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled).Stored();
    type.Property("isActiveAndEnabled", &Behaviour::IsActiveAndEnabled)
        .Method("StopRoutine", &Behaviour::StopRoutine)
        .Method("StopAllRoutines", &Behaviour::StopAllRoutines)
        .Method("Invoke", &InvokeByName, {0})
        .Method("CancelInvoke", &Behaviour::CancelInvoke, {""})
        .Method("IsInvoking", &Behaviour::IsInvoking, {""});
}

Behaviour::Behaviour() {
    hookSlots.fill(-1);
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    // A constructor may choose the initial state, before there is an object.
    if (std::exchange(isEnabled, enabled) != enabled && isAwake) SyncLifeCycle();
}

void Behaviour::SyncLifeCycle() {
    const GameObject& object = *GetGameObject();
    if (!isAwake && !hasEnded && object.IsActiveInHierarchy()) {
        // Set before the hook runs, so an Awake that calls SetEnabled or changes the object's
        // activity comes back here without a second Awake.
        isAwake = true;
        RunHook(*this, "Awake", [this] { Awake(); });
    }
    if (!object.IsActiveInHierarchy()) StopAllRoutines();
    // Reads the flags afresh, since Awake may have changed them: a component that disables itself
    // there gets no OnEnable.
    SetLive(isEnabled && !hasEnded && object.IsActiveInHierarchy());
}

void Behaviour::SetLive(bool live) {
    // The new state is recorded before the hooks run, so a nested call from OnEnable or OnDisable
    // compares with it.
    if (std::exchange(isLive, live) == live) return;
    HookScheduler& scheduler = Engine::Get<HookScheduler>();
    if (live) {
        scheduler.Add(*this);
        RunHook(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        scheduler.Remove(*this);
        RunHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Behaviour::EndLifeCycle() {
    if (std::exchange(hasEnded, true)) return;
    StopAllRoutines();
    CancelInvoke();
    SetLive(false);
    if (isAwake) RunHook(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Behaviour::FixedUpdate() {
    Engine::Get<HookScheduler>().MarkAbsent(*this, FrameHook::FixedUpdate);
}

void Behaviour::Update() {
    Engine::Get<HookScheduler>().MarkAbsent(*this, FrameHook::Update);
}

void Behaviour::LateUpdate() {
    Engine::Get<HookScheduler>().MarkAbsent(*this, FrameHook::LateUpdate);
}

void Behaviour::OnRenderObject() {
    Engine::Get<HookScheduler>().MarkAbsent(*this, FrameHook::OnRenderObject);
}

void Behaviour::OnGUI() {
    Engine::Get<HookScheduler>().MarkAbsent(*this, FrameHook::OnGUI);
}

Behaviour::Tasks& Behaviour::GetTasks() {
    if (!tasks) tasks = std::make_unique<Tasks>();
    return *tasks;
}

std::shared_ptr<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    if (hasEnded || !GetGameObject()->IsActiveInHierarchy()) {
        Console::LogError(fmt::format("A routine can't start on \"{}\", which is inactive", GetName()));
        return nullptr;
    }
    auto started = std::make_shared<RunningRoutine>(std::move(routine));
    auto& routines = GetTasks().routines;
    std::erase_if(routines, [](const auto& each) { return each->IsDone(); });
    // Listed before it starts, since its first stretch may already call StopAllRoutines, which has
    // to find it.
    routines.push_back(started);
    Engine::Get<RoutineRunner>().Start(started);
    return started;
}

void Behaviour::StopRoutine(const std::shared_ptr<RunningRoutine>& routine) {
    // A copy, since the argument may be a local of the routine or be reset by one.
    if (const auto stopped = routine) stopped->Stop();
}

void Behaviour::StopAllRoutines() {
    if (!tasks) return;
    // The list is taken out first, so the loop isn't disturbed if stopping a routine changes the
    // component's own list.
    for (const auto& routine : std::exchange(tasks->routines, {})) routine->Stop();
}

void Behaviour::Invoke(std::string name, std::function<void()> call, float delay, float interval) {
    if (hasEnded) return;
    auto& calls = GetTasks().calls;
    std::erase_if(calls, [](const DelayedCall& each) { return !each.timer.IsActive(); });
    // With delay 2 and interval 0.5 the call comes after 2 seconds and then twice a second; with
    // interval 0 it comes once.
    const int times = interval > 0 ? timers::Forever : 1;
    TimerQueue& queue = Engine::Get<TimerQueues>().scene;
    calls.push_back({std::move(name), queue.Add(Deadline(delay, TimeBase::Scaled), interval, times, std::move(call))});
}

void Behaviour::CancelInvoke(std::string_view name) {
    if (!tasks) return;
    // Cancelled entries stay in the list until the next Invoke drops them, which is why IsInvoking
    // also asks the timer.
    for (DelayedCall& call : tasks->calls) {
        if (call.IsNamed(name)) call.timer.Cancel();
    }
}

bool Behaviour::IsInvoking(std::string_view name) const {
    const auto isPending = [name](const DelayedCall& call) { return call.IsNamed(name) && call.timer.IsActive(); };
    return tasks && std::ranges::any_of(tasks->calls, isPending);
}

}  // namespace zorva::engine
