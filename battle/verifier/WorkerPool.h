#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorva::battle {

/// Runs jobs on a fixed set of threads. The thread that went idle last takes the next job: its processor is awake and
/// its caches still hold the battle, where the one that has waited longest would start cold. Owned by the listener.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threadCount);
    /// Stops.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Any thread may post. A job that throws is lost.
    void Post(std::function<void()> job);
    /// Waits for the jobs that have begun. The others are dropped with the pool.
    void Stop();
    /// How many threads wait for a job.
    size_t CountIdle() const;

private:
    struct Waiter {
        std::condition_variable wake;
        bool isWoken = false;
    };

    void Work();

    mutable std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    /// The latest at the back.
    std::vector<Waiter*> idle;
    bool isStopping = false;
    std::vector<std::thread> threads;
};

}  // namespace zorva::battle
