/*
 * Collects actions in a list and lets one background thread take the whole list as a batch, which
 * it shares out among helper threads. Add starts that thread when needed and wakes it; actions
 * added while a batch runs wait for the next one. After Stop, the next Add starts a new thread,
 * which first waits for the old one.
 */
#include "runtime/ThreadWorker.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

// Stays true once set, as the threads that run actions do nothing else. It lets Stop notice that
// an action is calling it.
thread_local bool isInAction = false;

void RunQuietly(const Callback& action) {
    isInAction = true;
    try {
        action();
    } catch (...) {  // Whatever an action throws, the others still run.
    }
}

// The shared counter hands each index to one thread. The helpers are declared after what they use
// by reference, so they are joined before it goes away.
void RunInParallel(const std::vector<Callback>& batch, const std::stop_token& stop) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < batch.size() && !stop.stop_requested(); i = next++) RunQuietly(batch[i]);
    };
    std::vector<std::jthread> helpers;
    // The calling thread counts as one: 3 actions on 8 cores get 2 helpers. If the core count is
    // reported as 0, the caller does everything itself.
    const size_t threadCount = std::min<size_t>(batch.size(), std::thread::hardware_concurrency());
    while (helpers.size() + 1 < threadCount) helpers.emplace_back(work);
    work();
}

class BatchWorker {
public:
    void Add(Callback act) {
        const std::lock_guard guard(lock);
        _listAdd.push_back(std::move(act));
        CheckThread();
        actionAdded.notify_all();
    }

    void Stop() {
        std::unique_lock guard(lock);
        _isRunning = false;
        _thread.request_stop();
        if (isInAction) return;  // It can't wait for itself; the next thread does.
        // Joins at the end of the scope, so the lock must be released before that: the worker
        // needs it to leave AwaitBatch.
        const std::jthread stopped = std::move(_thread);
        guard.unlock();
    }

private:
    void CheckThread() {
        if (std::exchange(_isRunning, true)) return;
        // After a Stop from within an action the old thread is still here. The new thread joins
        // it, since the caller of Add may be that very action.
        _thread = std::jthread([this, previous = std::move(_thread)](const std::stop_token& stop) mutable {
            previous = {};
            RunBatches(stop);
        });
    }

    void RunBatches(const std::stop_token& stop) {
        const std::lock_guard onlyWorker(turn);
        while (!stop.stop_requested()) RunInParallel(AwaitBatch(stop), stop);
    }

    std::vector<Callback> AwaitBatch(const std::stop_token& stop) {
        std::unique_lock guard(lock);
        actionAdded.wait(guard, stop, [this] { return !_listAdd.empty(); });
        if (stop.stop_requested()) return {};
        return std::exchange(_listAdd, {});
    }

    std::mutex turn;  ///< Keeps a new thread waiting until a stopped one has finished its actions.
    std::mutex lock;
    std::condition_variable_any actionAdded;
    std::vector<Callback> _listAdd;
    bool _isRunning = false;
    // Declared last, so it is destroyed and joined first, while the members its thread uses still
    // exist.
    std::jthread _thread;
};

BatchWorker& Worker() {
    static BatchWorker worker;
    return worker;
}

}  // namespace

void ThreadWorker::Describe(TypeBuilder<ThreadWorker>& type) {
    type.Constructor<>().StaticMethod("Add", &Add).StaticMethod("Stop", &Stop);
}

void ThreadWorker::Add(Callback act) {
    Worker().Add(std::move(act));
}

void ThreadWorker::Stop() {
    Worker().Stop();
}

}  // namespace zorva
