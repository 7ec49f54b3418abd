/*
 * Gives scripts the profiling calls. Each BeginSample overload ends in the one that raises the
 * shared depth, and EndSample lowers it; only the overload with both id and name stores anything
 * else.
 */
#include "app/boot/diagnostics/ClientProfiler.h"

#include "base/TypeBuilder.h"

namespace zorva {

void ClientProfiler::Describe(TypeBuilder<ClientProfiler>& type) {
    type.StaticMethod("BeginSample", [](int /*id*/) { BeginSample(); })
        .StaticMethod("BeginSample", [](std::string_view /*name*/) { BeginSample(); })
        .StaticMethod("BeginSample", [](int id, const Value& name) { BeginSample(id, name.ToString()); })
        .StaticMethod("EndSample", &EndSample);
}

void ClientProfiler::BeginSample(int id, std::string name) {
    // An id that comes again replaces its earlier name.
    _showNames[id] = std::move(name);
    BeginSample();
}

void ClientProfiler::EndSample() {
    // An end without a begin leaves the depth at 0, so the next begin still counts as 1.
    if (_sampleDepth > 0) --_sampleDepth;
}

void CSUpdateManager::Describe(TypeBuilder<CSUpdateManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); });
}

CSUpdateManager& CSUpdateManager::instance() {
    static CSUpdateManager manager;
    return manager;
}

}  // namespace zorva
