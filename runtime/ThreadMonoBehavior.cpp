/*
 * Connects a component's life to the shared update thread. Enabling registers it, each
 * CustomUpdate queues one item with the frame's times, disabling unregisters it, and destruction
 * voids what is still queued. Teardown looks the service up with Find and does without it when
 * there is none.
 */
#include "runtime/ThreadMonoBehavior.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "runtime/UpdateThread.h"

namespace zorva {

using engine::Engine;
using engine::Time;

void ThreadMonoBehavior::Describe(TypeBuilder<ThreadMonoBehavior>& type) {
    type.Base<Behaviour>()
        .StaticMethod("StaticUpdate", &StaticUpdate)
        .StaticMethod("DestroyThread", &DestroyThread)
        .Method("CustomUpdate", &ThreadMonoBehavior::CustomUpdate);
}

ThreadMonoBehavior::~ThreadMonoBehavior() {
    // Again: the thread may just be looking at this component, and the hook never runs for one that never woke.
    ThreadMonoBehavior::OnDestroy();
}

void ThreadMonoBehavior::StaticUpdate() {
    Engine::Get<UpdateThread>().UpdateAll();
}

void ThreadMonoBehavior::DestroyThread() {
    if (auto* thread = Engine::Find<UpdateThread>()) thread->DestroyThread();
}

bool ThreadMonoBehavior::IsThreadRunning() {
    return Engine::Get<UpdateThread>().IsRunning();
}

// The item shares ownership of the function, so replacing or clearing it later does not pull it
// away from an item already queued.
void ThreadMonoBehavior::CustomUpdate() {
    if (!_onUpdateFun) return;
    Engine::Get<UpdateThread>().Enqueue(
        {this, Time::GetDeltaTime(), Time::GetUnscaledDeltaTime(), _onUpdateFun, itemLock});
}

// An empty function is stored as null, which makes CustomUpdate queue nothing, yet the thread is
// started all the same.
void ThreadMonoBehavior::SetUpdateFun(UpdateFun updateFun, std::recursive_timed_mutex* lock) {
    itemLock = lock;
    _onUpdateFun = updateFun ? std::make_shared<const UpdateFun>(std::move(updateFun)) : nullptr;
    Engine::Get<UpdateThread>().InitThread();
}

void ThreadMonoBehavior::OnEnable() {
    Engine::Get<UpdateThread>().Register(*this);
}

void ThreadMonoBehavior::OnDisable() {
    Engine::Get<UpdateThread>().Unregister(*this);
}

// Withdraw comes first because it waits for a running item; only then is the function dropped.
void ThreadMonoBehavior::OnDestroy() {
    if (auto* thread = Engine::Find<UpdateThread>()) thread->Withdraw(*this);
    ClearUpdateFun();
}

}  // namespace zorva
