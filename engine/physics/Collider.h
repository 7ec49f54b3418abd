#pragma once

#include <optional>

#include "engine/math/Ray.h"
#include "engine/scene/Behaviour.h"

namespace zorva::engine {

class Collider;
class Mesh;

/// Where a ray met a collider. All zero for a miss; the triangle and the texture coordinate are a mesh collider's.
struct RaycastHit {
    static void Describe(TypeBuilder<RaycastHit>& type);

    Vector3 point;
    Vector3 normal;
    int triangleIndex = 0;
    float distance = 0;
    Vector2 textureCoord;
    Handle<Collider> collider;
};

/// A shape at its object that rays hit from outside, while it is enabled. Nothing else collides with it.
class Collider : public Behaviour {
public:
    static void Describe(TypeBuilder<Collider>& type);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = math::Infinity);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// In the object's space; the point and the collider are left out.
    virtual std::optional<RaycastHit> Intersect(const Ray& ray) const = 0;
};

/// A box of a given centre and size, in the object's space.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 center;
    Vector3 size = Vector3::One;

private:
    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

/// The front faces of a mesh, at first the one of its object's mesh filter.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    Handle<Mesh> sharedMesh;
    /// Only recorded: rays always meet the triangles themselves.
    bool convex = false;

private:
    void Awake() override;
    std::optional<RaycastHit> Intersect(const Ray& ray) const override;
};

}  // namespace zorva::engine
