#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/runtime/ThreadMonoBehavior.h"

namespace zorva {

struct ThreadUpdateData {
    Handle<ThreadMonoBehavior> target;
    float deltaTime;
    float unscaledDeltaTime;
    std::shared_ptr<const ThreadMonoBehavior::UpdateFun> onUpdateFun;
};

/// What all ThreadMonoBehaviors share: the list of enabled ones, and the thread that runs their items one by one.
/// An engine service, for that class alone.
class UpdateThread {
public:
    ~UpdateThread() { DestroyThread(); }

    void Register(ThreadMonoBehavior& component);
    void Unregister(ThreadMonoBehavior& component);
    /// Voids the component's items, and waits for the one that is running.
    void Withdraw(ThreadMonoBehavior& component);
    void UpdateAll();

    void InitThread();
    /// On the thread itself, it only asks for the end.
    void DestroyThread();
    bool IsRunning();
    void Enqueue(ThreadUpdateData item);

private:
    enum class State { Stopped, Running, EndedItself };

    void ThreadExecuteUpdate();
    void RunItem(const ThreadUpdateData& item, std::unique_lock<std::mutex>& guard);

    std::vector<ThreadMonoBehavior*> snapshot;  ///< Kept for its memory.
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
