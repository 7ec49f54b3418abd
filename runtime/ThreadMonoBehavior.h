#pragma once

#include <mutex>

#include "engine/scene/Behaviour.h"

namespace zorva {

/// The base of components that the root steps each frame, and that may do part of that work on the one shared update
/// thread. An override of a hook must call this class's; `OnDestroy` first of all, since it waits for the component's
/// running item. Guarding the data that both threads use is up to the subclass.
class ThreadMonoBehavior : public engine::Behaviour {
public:
    /// Takes the frame's scaled and unscaled length. It must not wait for the main thread.
    using UpdateFun = std::function<void(float deltaTime, float unscaledDeltaTime)>;

    static void Describe(TypeBuilder<ThreadMonoBehavior>& type);

    ~ThreadMonoBehavior() override;

    /// Calls `CustomUpdate` of the enabled components, in the order they were enabled.
    static void StaticUpdate();
    /// Drops the queued items and ends the thread. Until the next `SetUpdateFun` nothing is queued.
    static void DestroyThread();
    static bool IsThreadRunning();

    /// Queues this frame's item, if there is an update function.
    virtual void CustomUpdate();

protected:
    /// Each item runs under `lock`, if one is given. The main thread may then destroy the component, or end the thread,
    /// while it holds that lock: an item that waits for it is not running yet. The lock must outlive the component,
    /// since a queued item still waits for it after the component has gone.
    void SetUpdateFun(UpdateFun updateFun, std::recursive_timed_mutex* lock = nullptr);
    void ClearUpdateFun() { _onUpdateFun.reset(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UpdateThread;

    std::shared_ptr<const UpdateFun> _onUpdateFun;
    std::recursive_timed_mutex* itemLock = nullptr;
    bool isWithdrawn = false;  ///< Its queued items are void. Under the update thread's lock.
};

}  // namespace zorva
