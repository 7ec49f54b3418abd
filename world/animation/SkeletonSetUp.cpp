/*
 * Splits a skeleton's set-up in two: `Begin` gets a task from the host and gives it to a worker,
 * and the loading phase of a frame hands the result back to the host. `Pending` shares ownership
 * of each set-up until then, so the caller may drop its own.
 */
#include "world/animation/SkeletonSetUp.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "runtime/ThreadWorker.h"

namespace zorva {

using namespace engine;

/// The set-ups that are under way. An engine service.
class SkeletonSetUp::Pending {
public:
    Pending() {
        Engine::Current().At(FramePhase::Loading).Add([this] { FinishBuilt(); });
    }

    std::vector<std::shared_ptr<SkeletonSetUp>> setUps;

private:
    /// In the order they began, so that of two for one component the later one wins.
    void FinishBuilt() {
        // Stops at the first that is not built: if the first and third are ready but the second is
        // not, only the first finishes now.
        const auto unbuilt = std::ranges::find_if_not(setUps, &SkeletonSetUp::IsBuilt);
        const std::vector finished(setUps.begin(), unbuilt);
        // Taken off the list before any is finished, so a set-up begun meanwhile cannot upset the
        // loop.
        setUps.erase(setUps.begin(), unbuilt);
        for (const auto& setUp : finished) RunGuarded("SkeletonSetUp", [&] { setUp->Finish(); });
    }
};

std::shared_ptr<SkeletonSetUp> SkeletonSetUp::Begin(Component& component, SkeletonHost& host, bool overwrite) {
    auto setUp = std::make_shared<SkeletonSetUp>();
    // Nothing to do, so the caller gets an operation that is complete already.
    if (host.IsValid() && !overwrite) {
        setUp->Complete();
        return setUp;
    }
    // A packaged task cannot be copied, so the worker's lambda shares it. What the build throws
    // ends up in the future.
    auto work = std::make_shared<std::packaged_task<BuiltSkeleton()>>(host.PrepareBuild());
    setUp->component = &component;
    setUp->host = &host;
    setUp->overwrite = overwrite;
    setUp->built = work->get_future();
    Engine::Get<Pending>().setUps.push_back(setUp);
    ThreadWorker::Add([work] { (*work)(); });
    return setUp;
}

bool SkeletonSetUp::IsBuilt() const {
    // A zero wait only polls. It must not be asked after `Finish`, whose `get` uses the future up.
    return built.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SkeletonSetUp::Finish() {
    try {
        // Rethrows what the build threw.
        BuiltSkeleton result = built.get();
        // One that was set up in the meantime may have listeners already.
        if (component && result.skeleton && (overwrite || !host->IsValid())) host->Adopt(std::move(result));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Reached after a failure too, so waiters are released and meet the error in `GetResult`.
    Complete();
}

bool SkeletonSetUp::GetResult() const {
    if (failure) std::rethrow_exception(failure);
    return IsDone();
}

void SkeletonSetUp::Describe(TypeBuilder<SkeletonSetUp>& type) {
    type.Base<AsyncOperation>().Property("result", &SkeletonSetUp::GetResult);
}

}  // namespace zorva
