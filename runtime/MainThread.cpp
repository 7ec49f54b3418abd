/*
 * Carries work from other threads to the main one. A posted action waits in a static queue under a
 * lock until the dispatcher component's next update runs it, or its destruction drops it. Either
 * outcome is written to the shared runner and wakes the thread that waits on it.
 */
#include "runtime/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/device/Console.h"
#include "engine/scene/Behaviour.h"

namespace zorva {
namespace {

using namespace engine;

/// One posted action, shared by the queue and the thread that may wait for it.
class ActionRunner {
public:
    explicit ActionRunner(std::function<void()> act) : _act(std::move(act)) {}

    void Run() {
        if (_act) RunGuarded("MainThread", _act);
        Finish(State::Ran);
    }

    void Drop() { Finish(State::Dropped); }

    bool Wait() const {
        // Blocks just while the state is still Queued, so an outcome set before the wait began is
        // not missed.
        state.wait(State::Queued);
        return state == State::Ran;
    }

private:
    enum class State { Queued, Ran, Dropped };

    void Finish(State outcome) {
        _act = nullptr;  // What it holds belongs to the main thread.
        // Set after the action is cleared: a woken waiter may hold the last reference to this
        // runner, and would otherwise destroy the captures on its own thread.
        state = outcome;
        state.notify_all();
    }

    std::function<void()> _act;
    std::atomic<State> state = State::Queued;
};

using Runners = std::vector<std::shared_ptr<ActionRunner>>;

/// The dispatcher. The queue is static, so that other threads never touch a component that may be going.
class MainThreadComponent final : public Behaviour {
public:
    /// False when there is no dispatcher.
    static bool AddAct(std::shared_ptr<ActionRunner> runner) {
        const std::lock_guard guard(lock);
        if (isOpen) _listActRunner.push_back(std::move(runner));
        return isOpen;
    }

private:
    void Awake() override {
        const std::lock_guard guard(lock);
        isOpen = true;
    }

    void Update() override {
        // The actions run outside the lock, so other threads can post meanwhile. What they post
        // waits for the next update.
        for (const auto& runner : TakeAll(true)) runner->Run();
    }

    void OnDestroy() override {
        for (const auto& runner : TakeAll(false)) runner->Drop();
    }

    // Emptying the queue and setting the flag share one lock. Otherwise a runner could slip in
    // after the last emptying, and its waiter would never wake.
    static Runners TakeAll(bool staysOpen) {
        const std::lock_guard guard(lock);
        isOpen = staysOpen;
        return std::exchange(_listActRunner, {});
    }

    static inline std::mutex lock;
    static inline Runners _listActRunner;
    static inline bool isOpen = false;
};

// Taken during static initialisation, so the main thread is the one that performs it.
const std::thread::id _mainThread = std::this_thread::get_id();
Handle<GameObject> _mainThreadGameObject;

}  // namespace

void MainThread::Initialize() {
    // The old dispatcher must go first, as its destruction closes the queue that the new one
    // opens.
    Dispose();
    _mainThreadGameObject = GameObject::Create("MainThreadGameObject");
    _mainThreadGameObject->AddComponent<MainThreadComponent>();
    DontDestroyOnLoad(_mainThreadGameObject.get());
}

void MainThread::Dispose() {
    DestroyImmediate(std::exchange(_mainThreadGameObject, nullptr).get());
}

bool MainThread::RunTask(std::function<void()> act) {
    if (IsMainThread()) {
        act();
        return true;
    }
    const auto runner = std::make_shared<ActionRunner>(std::move(act));
    // A closed queue gives false without a wait, since no one would finish the runner.
    return MainThreadComponent::AddAct(runner) && runner->Wait();
}

void MainThread::AddTask(std::function<void()> act) {
    if (IsMainThread()) {
        act();
    } else {
        MainThreadComponent::AddAct(std::make_shared<ActionRunner>(std::move(act)));
    }
}

GameObject* MainThread::MainTreadGameObject() {
    return _mainThreadGameObject.get();
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == _mainThread;
}

}  // namespace zorva
