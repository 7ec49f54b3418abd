#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace zorva::net {

/// Threads that end by themselves and are joined later, so that none of them ever has to join itself.
class ThreadGroup {
public:
    ~ThreadGroup() { JoinAll(); }

    /// Any thread may start another. An error that leaves `work` is logged.
    void Start(std::function<void()> work);
    void JoinFinished();
    /// Also waits for those that are started meanwhile.
    void JoinAll();

private:
    struct Member {
        std::atomic<bool> isFinished = false;
        std::jthread thread;
    };

    std::mutex mutex;
    std::list<Member> members;
};

}  // namespace zorva::net
