/*
 * Answers rays with the nearest hit among the enabled colliders, and uses the same query in the
 * Animation phase to find the object under the pointer. `TrackPointer` compares that object with
 * the remembered hovered and pressed ones to send the pointer events. Apart from this, `Rigidbody`
 * moves its object in fixed steps without looking at the colliders.
 */
#include "engine/physics/Physics.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"

namespace zorva::engine {
namespace {

// Keeps the division in `Rigidbody::FixedUpdate` finite for a mass of zero or below.
constexpr float SmallestMass = 1e-7f;

GameObject* ObjectUnderPointer() {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Vector3(Input::GetMousePosition()));
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, camera->farClipPlane, camera->cullingMask);
    return hit ? hit->collider->GetGameObject() : nullptr;
}

void Send(const Handle<GameObject>& object, ColliderPointerEvent event) {
    if (!object || !object->IsActiveInHierarchy()) return;
    for (ColliderPointerListener* listener : object->GetComponents<ColliderPointerListener>()) {
        RunGuarded("OnColliderPointer", [&] { listener->OnColliderPointer(event); });
    }
}

}  // namespace

Physics::Physics() {
    // Needs a current engine when the service is built. The callback keeps `this`, so the service
    // has to stay at its address.
    Engine::Current().At(FramePhase::Animation).Add([this] { TrackPointer(); });
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Engine::Get<Physics>().colliders) {
        if (!layers::IsInMask(collider->GetGameObject()->GetLayer(), layerMask)) continue;
        // Each hit shortens the limit for the colliders after it, so no comparison is needed:
        // after a hit at 8, one at 5 replaces it and one at 7 then finds nothing. At equal
        // distances the later collider wins.
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = std::move(hit);
    }
    return nearest;
}

void Physics::TrackPointer() {
    // `hovered` is already up to date when the first listener is told. Without colliders the ray
    // is spared.
    const Handle<GameObject> left = std::exchange(hovered, colliders.empty() ? nullptr : ObjectUnderPointer());
    if (left != hovered) Send(left, ColliderPointerEvent::Exit);
    // A press on empty space stores null, so an older press can't receive the coming Up.
    if (Input::GetMouseButtonDown(0)) Send(pressed = hovered, ColliderPointerEvent::Down);
    if (!Input::GetMouseButtonUp(0)) return;
    const Handle<GameObject> released = std::exchange(pressed, nullptr);
    Send(released, ColliderPointerEvent::Up);
    // Both may be null after a press and release on nothing; `Send` drops that case.
    if (released == hovered) Send(released, ColliderPointerEvent::Click);
}

void Rigidbody::FixedUpdate() {
    const float seconds = Time::GetDeltaTime();
    // Taking the force resets it, so it acts for one step only.
    velocity += std::exchange(pendingForce, {}) / math::Max(mass, SmallestMass) * seconds;
    if (useGravity) velocity += Physics::Gravity * seconds;
    // Moves with the velocity just updated: from rest with gravity and a step of 0.02 s, the
    // velocity becomes -0.1962 and the object drops 0.003924.
    GetTransform()->Translate(velocity * seconds, Space::World);
}

void Physics::Describe(TypeBuilder<Physics>& type) {
    type.StaticProperty("gravity", [] { return Gravity; }).StaticMethod("Raycast", &Raycast, {math::Infinity, -1});
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Behaviour>()
        .Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("velocity", &Rigidbody::velocity)
        .Method("AddForce", &Rigidbody::AddForce);
}

void RegisterPhysicsTypes() {
    Register<RaycastHit>("Engine.RaycastHit");
    Register<Collider>("Engine.Collider");
    Register<BoxCollider>("Engine.BoxCollider");
    Register<MeshCollider>("Engine.MeshCollider");
    Register<Rigidbody>("Engine.Rigidbody");
    Register<Physics>("Engine.Physics");
}

}  // namespace zorva::engine
