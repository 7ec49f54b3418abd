#pragma once

#include <exception>
#include <vector>

#include "engine/scene/Component.h"

namespace zorva::engine {

void LogHookError(const Component& component, std::string_view hookName, const std::exception& error);

/// Runs one hook of a component, logging an error under the names of the class, the hook and the object.
template <class Hook>
void RunHook(const Component& component, std::string_view hookName, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        LogHookError(component, hookName, error);
    }
}

/// The components that are about to be told something, listed before the first hook can change the scene. A local
/// variable: batches nest on one shared stack, so they don't allocate.
class ComponentBatch {
public:
    ComponentBatch() : first(stack.size()) {}
    ~ComponentBatch() { stack.resize(first); }
    ComponentBatch(const ComponentBatch&) = delete;
    ComponentBatch& operator=(const ComponentBatch&) = delete;

    void Add(Component* component) { stack.push_back(component); }

    /// Skips those that have been destroyed by the time their turn comes.
    template <class Visitor>
    void ForEach(Visitor&& visit) const {
        for (size_t i = first, end = stack.size(); i < end; ++i) {
            if (!stack[i]->IsDestroyed()) visit(*stack[i]);
        }
    }

private:
    static inline std::vector<Component*> stack;

    size_t first;
};

}  // namespace zorva::engine
