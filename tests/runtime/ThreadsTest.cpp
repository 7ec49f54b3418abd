/*
 * Exercises the runtime's threads: the component thread that StaticUpdate feeds, the tasks that
 * MainThread runs on the main thread, and the batch worker. Several tests hold a thread still with
 * a latch or a mutex, arrange what they need behind it, and then let go, so the outcome does not
 * hang on timing. Tests of the shutdown compare the process's thread count with one taken before
 * any engine.
 */
#include <filesystem>
#include <future>
#include <latch>
#include <thread>

#include "core/log/ConsoleLog.h"
#include "engine/scene/Time.h"
#include "runtime/MainThread.h"
#include "runtime/ThreadMonoBehavior.h"
#include "runtime/ThreadWorker.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/AllocationCounter.h"

namespace zorva {
namespace {

using namespace engine;
using RuntimeThreadTest = testing::EngineTest;

/// The threads of this process, as the system counts them.
size_t ThreadCount() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

// Runs during static initialization, so the count is taken before a test body can start an engine.
const size_t threadsBeforeAnyEngine = [] {
    std::thread([] {}).join();  // A sanitizer starts a thread of its own with the first one.
    return ThreadCount();
}();

/// Whether the process is back to its threads of before any engine within a few seconds; a thread that has been
/// joined may still be counted for a moment.
bool NoThreadIsLeft() {
    for (int i = 0; i < 300 && ThreadCount() != threadsBeforeAnyEngine; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ThreadCount() == threadsBeforeAnyEngine;
}

struct Worker : ThreadMonoBehavior {
    using ThreadMonoBehavior::SetUpdateFun;

    std::vector<int> trail;
};

TEST_F(RuntimeThreadTest, ItemsRunInOrderOffTheMainThreadAndSurviveAFailure) {
    ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view line) { Console::Log(line); });
    Time::SetTimeScale(2);
    Step();
    std::promise<std::pair<float, float>> times;
    Spawn<Worker>()->SetUpdateFun([](float, float) { throw Error("broken"); });
    Spawn<Worker>()->SetUpdateFun([](float, float) { throw 1; });
    Spawn<Worker>();
    Spawn<Worker>()->SetUpdateFun([&](float scaled, float unscaled) {
        EXPECT_FALSE(MainThread::IsMainThread());
        times.set_value({scaled, unscaled});
    });
    ThreadMonoBehavior::StaticUpdate();

    // Blocks until the last worker has run, which proves that the two failures and the worker
    // without a function did not end the thread.
    const auto [scaled, unscaled] = times.get_future().get();
    EXPECT_FLOAT_EQ(scaled, 2 * FrameSeconds);
    EXPECT_FLOAT_EQ(unscaled, FrameSeconds);
    ThreadMonoBehavior::DestroyThread();
    Step();
    EXPECT_TRUE(WasLogged("ThreadMonoBehavior异常：broken"));
    EXPECT_TRUE(WasLogged("ThreadMonoBehavior异常：an exception of an unknown kind"));
}

TEST_F(RuntimeThreadTest, ADestroyedComponentsItemIsDroppedAndADisabledOnesIsNot) {
    std::latch release(1);
    std::atomic<int> sum = 0;
    // Keeps the thread busy, so the other two items are still waiting when their components are
    // destroyed and disabled.
    Spawn<Worker>()->SetUpdateFun([&](float, float) { release.wait(); });
    Worker* destroyed = Spawn<Worker>();
    Worker* disabled = Spawn<Worker>();
    destroyed->SetUpdateFun([&](float, float) { sum += 10; });
    disabled->SetUpdateFun([&](float, float) { sum += 1; });
    ThreadMonoBehavior::StaticUpdate();
    DestroyImmediate(destroyed);
    disabled->SetEnabled(false);
    release.count_down();
    EXPECT_TRUE(StepUntil([&] { return sum > 0; }));
    // The destroyed worker was queued before the disabled one, so its 10 would be in the sum by
    // now: 11 instead of 1.
    EXPECT_EQ(sum, 1);
    ThreadMonoBehavior::DestroyThread();
}

TEST_F(RuntimeThreadTest, QueuingRestartsAThreadThatEndedItselfButNotOneThatWasDestroyed) {
    std::atomic<int> runs = 0;
    Worker* worker = Spawn<Worker>();
    worker->SetUpdateFun([&](float, float) {
        ++runs;
        ThreadMonoBehavior::DestroyThread();
    });
    // No StaticUpdate has queued the item yet, so the thread ends here with runs still 0.
    worker->SetEnabled(false);
    ASSERT_TRUE(StepUntil([] { return !ThreadMonoBehavior::IsThreadRunning(); }));

    worker->SetEnabled(true);
    ThreadMonoBehavior::StaticUpdate();
    ASSERT_TRUE(StepUntil([] { return !ThreadMonoBehavior::IsThreadRunning(); }));
    // The item ended the thread through DestroyThread, so this call must not bring it back;
    // another run would make runs 2.
    ThreadMonoBehavior::StaticUpdate();
    EXPECT_FALSE(ThreadMonoBehavior::IsThreadRunning());
    EXPECT_EQ(runs, 1);
}

TEST_F(RuntimeThreadTest, ComponentsComeAndGoWhileTheirItemsRun) {
    std::array<Handle<Worker>, 16> workers;
    for (size_t frame = 0; frame < 500; ++frame) {
        Handle<Worker>& slot = workers[frame % workers.size()];
        Worker* old = slot.get();
        slot = Spawn<Worker>();
        // Writes into its own component, so the engine must not free a worker while its item runs.
        slot->SetUpdateFun([worker = slot.get()](float, float) { worker->trail.resize(worker->trail.size() + 500); });
        // 7 and 16 share no factor, so the steps of 7 reach every slot; slots not yet filled give
        // null.
        if (Worker* other = workers[frame * 7 % workers.size()].get()) other->SetEnabled(frame % 3 != 0);
        ThreadMonoBehavior::StaticUpdate();
        if (old) Destroy(old->GetGameObject());
        Step();
    }
    StopEngine();
    EXPECT_TRUE(NoThreadIsLeft());
}

TEST_F(RuntimeThreadTest, QueuingAllocatesNothingInTheSteadyState) {
    constexpr int count = 1000;
    std::atomic<int> runs = 0;
    std::mutex gate;
    for (int i = 0; i < count; ++i) {
        Spawn<Worker>()->SetUpdateFun([&](float, float) {
            const std::lock_guard pass(gate);
            ++runs;
        });
    }
    const auto runFrames = [&](int frames) {
        {
            // While this is held no item gets past its lock, so the queue grows to its full
            // length: 2 frames make 2000 items.
            const std::lock_guard hold(gate);
            runs = 0;
            for (int i = 0; i < frames; ++i) ThreadMonoBehavior::StaticUpdate();
        }
        while (runs < frames * count) std::this_thread::yield();
    };
    // Warms up with twice the load of a measured round, so the buffers have reached their size
    // before counting starts.
    runFrames(2);
    const testing::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) runFrames(1);
    EXPECT_EQ(allocations.Count(), 0u);
    ThreadMonoBehavior::DestroyThread();
}

TEST_F(RuntimeThreadTest, PostedWorkRunsInOrderOnTheMainThread) {
    MainThread::Initialize();
    MainThread::Initialize();
    std::string order;
    std::future<bool> poster = std::async(std::launch::async, [&] {
        MainThread::AddTask([&] { order += MainThread::IsMainThread() ? "a" : "?"; });
        MainThread::AddTask([] { throw Error("broken"); });
        return MainThread::RunTask([&] {
            // On the main thread AddTask runs the task at once: b comes before c.
            MainThread::AddTask([&] { order += "b"; });
            order += "c";
        });
    });
    // The steps have to come before poster.get(): RunTask waits for the main thread, which would
    // then be waiting for the poster.
    EXPECT_TRUE(StepUntil([&] { return order == "abc"; }));
    EXPECT_TRUE(poster.get());
    EXPECT_EQ(TakeErrors().size(), 1u);

    MainThread::Dispose();
    EXPECT_EQ(GameObject::Find("MainThreadGameObject"), nullptr);
}

TEST_F(RuntimeThreadTest, AWaitingThreadIsReleasedAtShutdown) {
    const auto post = [] { return MainThread::RunTask([] { ADD_FAILURE(); }); };
    MainThread::Initialize();
    std::future<bool> waiter = std::async(std::launch::async, post);
    // No frame is stepped, so RunTask must still be waiting.
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    StopEngine();
    EXPECT_FALSE(waiter.get());
    EXPECT_FALSE(std::async(std::launch::async, post).get());
    EXPECT_TRUE(NoThreadIsLeft());
}

TEST_F(RuntimeThreadTest, TheBatchWorkerKeepsPendingActionsOverAStop) {
    std::atomic<int> sum = 0;
    std::latch started(1);
    std::latch release(1);
    std::latch stopped(1);
    // Stops the worker from inside its own action, while the 102 actions added below are pending.
    ThreadWorker::Add([&] {
        started.count_down();
        release.wait();
        ThreadWorker::Stop();
        stopped.count_down();
    });
    started.wait();
    ThreadWorker::Add([] { throw Error("swallowed"); });
    ThreadWorker::Add([] { throw 1; });
    for (int i = 0; i < 100; ++i) ThreadWorker::Add([&] { ++sum; });
    release.count_down();
    stopped.wait();
    EXPECT_EQ(sum, 0);

    // This Add sets the worker going again, and the kept actions run too: 100 + 1 = 101.
    ThreadWorker::Add([&] { ++sum; });
    EXPECT_TRUE(StepUntil([&] { return sum == 101; }));
    ThreadWorker::Stop();
    EXPECT_TRUE(NoThreadIsLeft());
}

}  // namespace
}  // namespace zorva
