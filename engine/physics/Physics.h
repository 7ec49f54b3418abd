#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace zorva::engine {

enum class ColliderPointerEvent {
    Down,
    Up,     ///< To the object that took the press, wherever the pointer is.
    Click,  ///< After Up, when the pointer is still over that object.
    Exit,
};

/// For a component next to a collider that wants the mouse, or the first finger, as the main camera sees it. It is
/// told after the Update pass, whether or not the UI lies in between.
class ColliderPointerListener {
public:
    virtual void OnColliderPointer(ColliderPointerEvent event) = 0;

protected:
    ~ColliderPointerListener() = default;
};

/// The engine service that knows the enabled colliders, casts rays against them and tells them of the pointer.
class Physics {
public:
    static constexpr Vector3 Gravity{0, -9.81f, 0};

    static void Describe(TypeBuilder<Physics>& type);

    Physics();
    Physics(const Physics&) = delete;

    /// The nearest hit on an object of those layers.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = math::Infinity, int layerMask = -1);

private:
    friend class Collider;

    void TrackPointer();

    std::vector<Collider*> colliders;
    Handle<GameObject> hovered;
    Handle<GameObject> pressed;
};

/// Lets its object fall and drift. It passes through everything, and does not turn.
class Rigidbody final : public Behaviour {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    /// Acts for the length of the next fixed step.
    void AddForce(Vector3 force) { pendingForce += force; }

    float mass = 1;
    bool useGravity = true;
    Vector3 velocity;

private:
    void FixedUpdate() override;

    Vector3 pendingForce;
};

/// This folder's part of RegisterEngineTypes.
void RegisterPhysicsTypes();

}  // namespace zorva::engine
