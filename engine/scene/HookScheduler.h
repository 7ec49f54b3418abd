#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zorva::engine {

/// The engine service that knows which behaviours wait for Start and which are due for each frame hook.
class HookScheduler {
public:
    /// For a behaviour that became, or ceased to be, active and enabled.
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    /// Notes that this behaviour's class does not override the hook.
    void MarkAbsent(Behaviour& behaviour, FrameHook hook);

    /// Starts those that wait for it, also the ones that a Start creates.
    void RunStarts();
    /// In the order of enabling. A behaviour that is enabled during the pass waits for the next one.
    void Run(FrameHook hook);
    /// How many behaviours the next pass will visit.
    size_t CountListed(FrameHook hook) const;

    /// Calls a hook on every behaviour of an active object, enabled or not.
    static void Broadcast(std::string_view hookName, const std::function<void(Behaviour&)>& hook);

private:
    /// Removal leaves a null behind, so that a running pass keeps its place.
    struct Pass {
        std::vector<Behaviour*> behaviours;
        size_t gaps = 0;
        int running = 0;
    };

    void List(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour, size_t hook);
    void CloseGaps(size_t hook);

    std::array<Pass, FrameHookCount> passes;
    std::vector<Handle<Behaviour>> unstarted;
    std::unordered_map<const std::type_info*, std::bitset<FrameHookCount>> absentHooks;
};

}  // namespace zorva::engine
