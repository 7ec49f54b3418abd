#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/ThreadMonoBehavior.h"

namespace zorva {

/// One update that the update thread runs for a behaviour: what, whom and with which frame times.
struct ThreadUpdateData {
    Handle<ThreadMonoBehavior> target;
    float deltaTime;
    float unscaledDeltaTime;
    std::shared_ptr<const ThreadMonoBehavior::UpdateFun> onUpdateFun;
    std::recursive_timed_mutex* itemLock;  ///< May be null. It is taken before the update thread's own.
};

/// What all ThreadMonoBehaviors share: the list of enabled ones, and the thread that runs their items one by one.
/// An engine service, for that class alone.
class UpdateThread {
public:
    ~UpdateThread();

    void Register(ThreadMonoBehavior& component);
    void Unregister(ThreadMonoBehavior& component);
    /// Voids the component's items, and waits for the one that is running.
    void Withdraw(ThreadMonoBehavior& component);
    /// Wakes the thread once, at the end, so that the two do not fight over the components' locks.
    void UpdateAll();

    void InitThread();
    /// On the thread itself, it only asks for the end.
    void DestroyThread();
    bool IsRunning();
    void Enqueue(ThreadUpdateData item);

private:
    enum class State { Stopped, Running, EndedItself };

    void ThreadExecuteUpdate();
    /// Gives up when the thread is told to end: whoever holds the lock may be waiting for just that.
    std::unique_lock<std::recursive_timed_mutex> TakeItemLock(const ThreadUpdateData& item,
                                                              std::unique_lock<std::mutex>& guard);
    void RunItem(const ThreadUpdateData& item, std::unique_lock<std::mutex>& guard);

    std::vector<ThreadMonoBehavior*> snapshot;  ///< Kept for its memory.
    bool isUpdatingAll = false;
    std::thread _thread;

    std::mutex lock;  ///< Of all that follows. The main thread alone writes `_monos`, and so may read it without.
    std::condition_variable workChanged;
    std::condition_variable itemEnded;
    std::vector<ThreadMonoBehavior*> _monos;
    std::vector<ThreadUpdateData> _updateList;
    const ThreadMonoBehavior* runningTarget = nullptr;
    State state = State::Stopped;
};

}  // namespace zorva
