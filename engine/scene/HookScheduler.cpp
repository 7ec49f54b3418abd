/*
 * Keeps two kinds of lists: behaviours that still wait for Start, and one list per frame hook. Add
 * queues a new behaviour, and RunStarts moves it into the frame lists, which Run then walks. Each
 * listed behaviour remembers its slot per hook, so removal needs no search: it nulls the slot and
 * counts a gap. CloseGaps later compacts the list and renumbers the slots.
 */
#include "engine/scene/HookScheduler.h"

#include "engine/Engine.h"
#include "engine/scene/ComponentBatch.h"
#include "engine/scene/World.h"

namespace zorva::engine {

void HookScheduler::Add(Behaviour& behaviour) {
    if (behaviour.hasStarted) {
        List(behaviour);
    } else {
        unstarted.emplace_back(&behaviour);
    }
}

void HookScheduler::Remove(Behaviour& behaviour) {
    for (size_t hook = 0; hook < FrameHookCount; ++hook) Unlist(behaviour, hook);
}

// The class is noted by its dynamic type, but only this behaviour leaves the list at once. Others
// of the class that are already listed keep their slots.
void HookScheduler::MarkAbsent(Behaviour& behaviour, FrameHook hook) {
    absentHooks[&typeid(behaviour)].set(static_cast<size_t>(hook));
    Unlist(behaviour, static_cast<size_t>(hook));
}

void HookScheduler::List(Behaviour& behaviour) {
    const std::bitset<FrameHookCount> absent = absentHooks[&typeid(behaviour)];
    for (size_t hook = 0; hook < FrameHookCount; ++hook) {
        if (absent[hook]) continue;
        CloseGaps(hook);
        behaviour.hookSlots[hook] = static_cast<int32_t>(passes[hook].behaviours.size());
        passes[hook].behaviours.push_back(&behaviour);
    }
}

void HookScheduler::Unlist(Behaviour& behaviour, size_t hook) {
    // The slot becomes -1, so that unlisting twice counts one gap.
    const int32_t slot = std::exchange(behaviour.hookSlots[hook], -1);
    if (slot < 0) return;
    passes[hook].behaviours[slot] = nullptr;
    ++passes[hook].gaps;
}

// Only once half the list is gaps, which keeps the cost of enabling and disabling constant on average.
void HookScheduler::CloseGaps(size_t hook) {
    Pass& pass = passes[hook];
    // A running pass walks by index, so nothing may shift under it. Otherwise, 10 slots with 5
    // gaps stay as they are, and a sixth gap lets them close.
    if (pass.running > 0 || pass.gaps * 2 <= pass.behaviours.size()) return;
    std::erase(pass.behaviours, nullptr);
    pass.gaps = 0;
    int32_t slot = 0;
    for (Behaviour* behaviour : pass.behaviours) behaviour->hookSlots[hook] = slot++;
}

void HookScheduler::RunStarts() {
    // The size is read anew each time, because a Start may append to the queue.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i].get();
        // Remove leaves the queue alone, so an entry may be disabled by now, or be a second one
        // for a behaviour that has started.
        if (!behaviour || !behaviour->isLive || behaviour->hasStarted) continue;
        behaviour->hasStarted = true;
        // Listed before Start runs, so that a Start which disables its own behaviour finds slots
        // to clear.
        List(*behaviour);
        RunHook(*behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
    unstarted.clear();
}

namespace {

/// A pass over many behaviours waits on memory more than on their hooks, so it asks for the next ones early.
constexpr size_t PrefetchDistance = 4;

void Prefetch(const Behaviour* behaviour) {
    if (!behaviour) return;
    const auto* bytes = reinterpret_cast<const char*>(behaviour);
    for (size_t offset = 0; offset < sizeof(Behaviour); offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

void HookScheduler::Run(FrameHook hook) {
    static constexpr std::pair<const char*, void (Behaviour::*)()> hooks[FrameHookCount] = {
        {"FixedUpdate", &Behaviour::FixedUpdate},
        {"Update", &Behaviour::Update},
        {"LateUpdate", &Behaviour::LateUpdate},
        {"OnRenderObject", &Behaviour::OnRenderObject},
        {"OnGUI", &Behaviour::OnGUI},
    };
    const auto index = static_cast<size_t>(hook);
    const std::string_view name = hooks[index].first;
    const auto call = hooks[index].second;

    CloseGaps(index);
    Pass& pass = passes[index];
    ++pass.running;
    // The end is fixed here, so behaviours appended by a hook wait for the next pass.
    for (size_t i = 0, end = pass.behaviours.size(); i < end; ++i) {
        if (i + PrefetchDistance < end) Prefetch(pass.behaviours[i + PrefetchDistance]);
        if (Behaviour* behaviour = pass.behaviours[i]) RunHook(*behaviour, name, [=] { (behaviour->*call)(); });
    }
    --pass.running;
}

size_t HookScheduler::CountListed(FrameHook hook) const {
    const Pass& pass = passes[static_cast<size_t>(hook)];
    return pass.behaviours.size() - pass.gaps;
}

void HookScheduler::Broadcast(std::string_view hookName, const std::function<void(Behaviour&)>& hook) {
    std::vector<Behaviour*> receivers;
    for (const Transform* root : Engine::Get<World>().GetAllRoots()) {
        for (Behaviour* behaviour : root->GetComponentsInChildren<Behaviour>()) receivers.push_back(behaviour);
    }
    for (Behaviour* behaviour : receivers) {
        // Checked just before the call, since an earlier receiver's hook may have changed the
        // state.
        if (!behaviour->isAwake || behaviour->hasEnded || !behaviour->GetGameObject()->IsActiveInHierarchy()) continue;
        RunHook(*behaviour, hookName, [&] { hook(*behaviour); });
    }
}

}  // namespace zorva::engine
