/*
 * Jobs wait in one queue, first in, first out, while each worker sleeps on a condition variable of
 * its own, so that Post can choose which one to wake. Whoever wakes a worker takes it off the idle
 * list under the same lock; the worker then looks at the queue again before it sleeps or ends.
 */
#include "battle/verifier/WorkerPool.h"

namespace zorva::battle {

WorkerPool::WorkerPool(unsigned threadCount) {
    threads.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i) threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    if (idle.empty()) return;
    Waiter& waiter = *idle.back();
    idle.pop_back();
    waiter.isWoken = true;
    // Notified under the lock: the waiter lives on its worker's stack, and Work cannot return
    // before the lock is free.
    waiter.wake.notify_one();
}

void WorkerPool::Stop() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
        for (Waiter* waiter : idle) {
            waiter->isWoken = true;
            waiter->wake.notify_one();
        }
        idle.clear();
    }
    for (std::thread& thread : threads) {
        // A later Stop finds nothing left to join, so the destructor may follow an explicit call.
        if (thread.joinable()) thread.join();
    }
}

size_t WorkerPool::CountIdle() const {
    const std::lock_guard lock(mutex);
    return idle.size();
}

void WorkerPool::Work() {
    Waiter self;
    std::unique_lock lock(mutex);
    while (!isStopping) {
        if (jobs.empty()) {
            idle.push_back(&self);
            self.wake.wait(lock, [&self] { return self.isWoken; });
            self.isWoken = false;
            continue;
        }
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {  // The job's owner has said what it could.
        }
        job = nullptr;  // Before the lock: what it holds may take time to let go.
        lock.lock();
    }
}

}  // namespace zorva::battle
