/*
 * Counts what the main thread allocates while 1,000 items queue their update functions, frame
 * after frame. Each frame waits until all of them have run, so that no work piles up for the next.
 */
#include <atomic>
#include <thread>

#include "bench/support/Ratio.h"
#include "engine/Engine.h"
#include "runtime/ThreadMonoBehavior.h"
#include "tests/support/AllocationCounter.h"

namespace zorva {
namespace {

struct Item final : ThreadMonoBehavior {
    using ThreadMonoBehavior::SetUpdateFun;
};

const bench::Ratio queuing("runtime: allocations a frame queuing 1,000 update items", bench::AtMost(0), [] {
    constexpr int count = 1000;
    constexpr int frames = 100;
    engine::Engine engine;
    std::atomic<int> runs = 0;
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create()->AddComponent<Item>()->SetUpdateFun([&](float, float) { ++runs; });
    }
    const auto runFrame = [&] {
        // Read before queuing: items that had already run by then would be expected a second time,
        // and the wait would never end.
        const int ran = runs + count;
        ThreadMonoBehavior::StaticUpdate();
        while (runs < ran) std::this_thread::yield();
    };
    // Lets buffers grow to their full size before the counting starts.
    for (int i = 0; i < 3; ++i) runFrame();

    const testing::AllocationCounter counter(
        testing::AllocationCounter::Expects::Some);  // The main thread's, which queues.
    for (int i = 0; i < frames; ++i) runFrame();
    return static_cast<double>(counter.Count()) / frames;
});

}  // namespace
}  // namespace zorva
