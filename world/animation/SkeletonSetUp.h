#pragma once

#include <exception>
#include <future>

#include "engine/anim/skeleton/SkeletonHost.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace zorva {

/// The building of one component's skeleton on a worker. The worker has only a copy of the settings and never waits
/// for the main thread, which takes the result at the start of a later frame; so the component may go at any time.
class SkeletonSetUp final : public engine::AsyncOperation {
public:
    static void Describe(TypeBuilder<SkeletonSetUp>& type);

    /// `host` is a base of `component`. Done at once for a valid skeleton that is not to be overwritten.
    static std::shared_ptr<SkeletonSetUp> Begin(engine::Component& component, engine::SkeletonHost& host,
                                                bool overwrite);

    /// True once it is done, also when no skeleton could be built. Throws what the worker threw.
    bool GetResult() const;

private:
    class Pending;

    bool IsBuilt() const;
    void Finish();

    Handle<engine::Component> component;
    engine::SkeletonHost* host = nullptr;
    bool overwrite = false;
    std::future<engine::BuiltSkeleton> built;
    std::exception_ptr failure;
};

}  // namespace zorva
