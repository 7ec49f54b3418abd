/*
 * Checks which thread gets a job, what stopping does to running and waiting jobs, and that a
 * throwing job leaves the pool working. Promises and futures order the steps between the threads.
 */
#include <gtest/gtest.h>

#include <future>
#include <set>

#include "battle/verifier/WorkerPool.h"

namespace zorva::battle {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPoolThreadTest, TheThreadThatWentIdleLastTakesTheNextJob) {
    constexpr size_t Count = 8;
    WorkerPool pool(Count);
    const auto awaitAllIdle = [&pool] {
        const auto deadline = std::chrono::steady_clock::now() + 20s;  // Only ends a hang.
        while (pool.CountIdle() < Count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        return pool.CountIdle() == Count;
    };
    std::set<std::thread::id> threads;
    for (int i = 0; i < 20; ++i) {
        // A job's future can be ready before its thread is idle again; without this wait another
        // of the 8 could take the next job.
        ASSERT_TRUE(awaitAllIdle());
        std::promise<std::thread::id> ran;
        pool.Post([&ran] { ran.set_value(std::this_thread::get_id()); });
        threads.insert(ran.get_future().get());
    }
    EXPECT_EQ(threads.size(), 1u);
}

TEST(WorkerPoolThreadTest, StoppingFinishesTheJobsThatHaveBegunAndDropsTheOthers) {
    std::atomic<int> finished = 0;
    std::promise<void> begun;
    std::promise<void> release;
    {
        WorkerPool pool(1);
        pool.Post([&] {
            begun.set_value();
            release.get_future().wait();
            ++finished;
        });
        pool.Post([&] { ++finished; });
        // Without this wait, Stop could come before the first job begins and drop it as well.
        begun.get_future().wait();
        // Runs on its own thread, because a Stop that waits for the running job would keep release
        // from being set here. The jthread is joined before the pool is destroyed.
        std::jthread stopper([&pool] { pool.Stop(); });
        std::this_thread::sleep_for(100ms);  // Time for it to stop.
        release.set_value();
    }
    EXPECT_EQ(finished, 1);
}

TEST(WorkerPoolThreadTest, AJobThatThrowsCostsNoThread) {
    WorkerPool pool(1);
    pool.Post([] { throw std::runtime_error("lost"); });
    std::promise<void> ran;
    // With a single thread, this job could not run if the throw had cost the pool that thread.
    pool.Post([&ran] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(20s), std::future_status::ready);
}

}  // namespace
}  // namespace zorva::battle
