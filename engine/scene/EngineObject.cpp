/*
 * Numbers engine objects and leads requests to destroy or copy them to the DestroyNow and
 * Duplicate of their class. Destroy leaves the work to the World or to a timer, while
 * DestroyImmediate does it within the call.
 */
#include "engine/scene/EngineObject.h"

#include <atomic>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/Timers.h"
#include "engine/scene/World.h"

namespace zorva::engine {
namespace {

std::atomic<int> lastInstanceId = 0;

// Instantiate names several templates; the exact pointer types pick one overload each, with
// EngineObject as T, for Describe to register.
constexpr EngineObject* (*InstantiateUnder)(EngineObject*, Transform*, bool) = &Instantiate;
constexpr EngineObject* (*InstantiateAt)(EngineObject*, Vector3, Quaternion, Transform*) = &Instantiate;

}  // namespace

void EngineObject::Describe(TypeBuilder<EngineObject>& type) {
    type.Property("name", &EngineObject::GetName, &EngineObject::SetName)
        .Method("GetInstanceID", &EngineObject::GetInstanceID)
        .StaticMethod("Destroy", &Destroy, {0})
        .Named("object", "delay")
        .StaticMethod("DestroyImmediate", &DestroyImmediate)
        .StaticMethod("DontDestroyOnLoad", &DontDestroyOnLoad)
        .StaticMethod("Instantiate", InstantiateUnder, {nullptr, false})
        .Named("original", "parent", "inWorldSpace")
        .StaticMethod("Instantiate", InstantiateAt, {nullptr})
        .Named("original", "position", "rotation", "parent");
}

// Incremented before use, so the first object gets 1 and 0 stays free.
EngineObject::EngineObject() : instanceId(++lastInstanceId) {}

void EngineObject::MarkDestroyed() {
    isDestroyed = true;
    Retire();
}

void Destroy(EngineObject* object, float delay) {
    World* world = Engine::Find<World>();
    if (!object || object->IsDestroyed() || !world) return;
    if (delay > 0) {
        // The object may be gone before the delay is over. The handle then reads null, and the
        // inner Destroy returns without doing anything.
        const auto destroy = [later = Handle<EngineObject>(object)] { Destroy(later.get()); };
        Engine::Get<TimerQueues>().scene.Add(Deadline(delay, TimeBase::Scaled), 0, 1, destroy);
    } else {
        world->RequestDestruction(*object);
    }
}

void DestroyImmediate(EngineObject* object) {
    if (object && !object->IsDestroyed()) object->DestroyNow();
}

EngineObject* InstantiateObject(EngineObject* original, const Placement& placement) {
    if (!original || original->IsDestroyed()) throw NullError("The object to instantiate is missing or was destroyed");
    return original->Duplicate(placement);
}

}  // namespace zorva::engine
