/*
 * Runs queued items one by one on a background thread. In UpdateAll the main thread steps the
 * components, whose CustomUpdate queues items, and then wakes the thread, which swaps the whole
 * list out and works through it. The thread ends by itself when the list is empty and no component
 * is enabled, and the next Enqueue restarts it; after DestroyThread only InitThread does.
 */
#include "runtime/UpdateThread.h"

#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "runtime/MainThread.h"

namespace zorva {
namespace {

const std::string FailureLabel = "ThreadMonoBehavior异常：";

}  // namespace

UpdateThread::~UpdateThread() {
    DestroyThread();
    if (_thread.joinable()) _thread.join();  // The engine may end on another thread than the main one.
}

void UpdateThread::Register(ThreadMonoBehavior& component) {
    const std::lock_guard guard(lock);
    _monos.push_back(&component);
}

void UpdateThread::Unregister(ThreadMonoBehavior& component) {
    const std::lock_guard guard(lock);
    std::erase(_monos, &component);
    // With no component left, the waiting thread must wake to see that it can end.
    if (_monos.empty()) workChanged.notify_one();
}

// Unregister takes the same non-recursive lock, so it comes first. The mark stops items that have
// not started, and the wait covers one that has. Calling this from the component's own item would
// wait forever.
void UpdateThread::Withdraw(ThreadMonoBehavior& component) {
    Unregister(component);
    std::unique_lock guard(lock);
    component.isWithdrawn = true;
    itemEnded.wait(guard, [&] { return runningTarget != &component; });
}

void UpdateThread::UpdateAll() {
    std::vector<ThreadMonoBehavior*> components = std::move(snapshot);  // A script may call this from within.
    // A copy, since a step may enable or disable components and so change the list. One enabled
    // during the pass gets its first step in the next.
    components = _monos;
    // A destructor does this so that the flag is also reset when a step throws; left set, it would
    // keep Enqueue from waking the thread.
    struct WakeAtEnd {
        ~WakeAtEnd() {
            thread.isUpdatingAll = false;
            thread.workChanged.notify_one();
        }
        UpdateThread& thread;
    } wakeAtEnd{*this};
    isUpdatingAll = true;
    for (ThreadMonoBehavior* component : components) {
        if (!component->IsDestroyed()) component->CustomUpdate();
    }
    snapshot = std::move(components);
}

void UpdateThread::InitThread() {
    if (IsRunning()) return;
    // A thread that ended by itself must still be joined, as assigning over a joinable std::thread
    // terminates the program. This happens without the lock, which that thread may need to finish.
    if (_thread.joinable()) _thread.join();
    LogManager::instance();  // Its first use reads the store, which is for the main thread.

    const std::lock_guard guard(lock);
    state = State::Running;
    _thread = std::thread([this] { ThreadExecuteUpdate(); });
}

void UpdateThread::DestroyThread() {
    std::unique_lock guard(lock);
    state = State::Stopped;
    _updateList.clear();
    guard.unlock();
    workChanged.notify_one();
    // From elsewhere the thread is left joinable, and InitThread or the destructor joins it later.
    if (MainThread::IsMainThread() && _thread.joinable()) _thread.join();
}

bool UpdateThread::IsRunning() {
    const std::lock_guard guard(lock);
    return state == State::Running;
}

void UpdateThread::Enqueue(ThreadUpdateData item) {
    std::unique_lock guard(lock);
    if (state == State::Stopped) return;
    _updateList.push_back(std::move(item));
    const bool hasEnded = state == State::EndedItself;
    guard.unlock();
    // The item is already in the list, so the restarted thread finds it before it checks for
    // enabled components. The lock is released first because InitThread takes it.
    if (hasEnded) {
        InitThread();
    } else if (!isUpdatingAll) {
        workChanged.notify_one();
    }
}

void UpdateThread::ThreadExecuteUpdate() {
    std::vector<ThreadUpdateData> taken;
    std::unique_lock guard(lock);
    while (state == State::Running) {
        if (!_updateList.empty()) {
            taken.swap(_updateList);
            _updateList.reserve(taken.capacity());  // Here, so that the main thread need not grow it again.
            for (const ThreadUpdateData& item : taken) RunItem(item, guard);
            taken.clear();
        } else if (_monos.empty()) {
            // Decided under the lock: either the thread sees a new item, or Enqueue sees this
            // state and restarts it.
            state = State::EndedItself;
        } else {
            workChanged.wait(guard);
        }
    }
}

std::unique_lock<std::recursive_timed_mutex> UpdateThread::TakeItemLock(const ThreadUpdateData& item,
                                                                        std::unique_lock<std::mutex>& guard) {
    std::unique_lock<std::recursive_timed_mutex> held;
    // Waits in steps of 10 milliseconds to look at the state in between. The update thread's own
    // lock is released meanwhile, so the holder of the item's lock can still queue items or stop
    // the thread.
    while (item.itemLock && !held && state == State::Running) {
        guard.unlock();
        // The system clock, because the thread sanitizer does not see a lock that is timed on the steady one.
        held = {*item.itemLock, std::chrono::system_clock::now() + std::chrono::milliseconds(10)};
        guard.lock();
    }
    return held;
}

void UpdateThread::RunItem(const ThreadUpdateData& item, std::unique_lock<std::mutex>& guard) {
    auto held = TakeItemLock(item, guard);
    const ThreadMonoBehavior* target = item.target.get();
    // Checked after the wait, during which the thread may have been stopped or the component
    // withdrawn.
    if (state != State::Running || !target || target->isWithdrawn) return;

    // Set before unlocking, so that Withdraw cannot slip in between the check and the call.
    runningTarget = target;
    guard.unlock();
    try {
        // Moved into the try block so that the item's lock is released before any logging and
        // before the thread's own lock is taken again.
        const auto heldForTheCall = std::move(held);
        (*item.onUpdateFun)(item.deltaTime, item.unscaledDeltaTime);
    } catch (const std::exception& error) {
        LogManager::instance().LogNormal(FailureLabel + error.what());
        LogManager::instance().LogNormal(FailureLabel + ErrorTrace(error));
    } catch (...) {
        LogManager::instance().LogNormal(FailureLabel + "an exception of an unknown kind");
    }
    guard.lock();
    runningTarget = nullptr;
    itemEnded.notify_one();
}

}  // namespace zorva
