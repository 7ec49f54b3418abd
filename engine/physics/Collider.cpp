/*
 * Casts a world ray against one collider. `Collider::Raycast` moves the ray into the object's
 * space, lets the subclass's `Intersect` find the hit there, and turns point, distance and normal
 * back into world space. While enabled, a collider stands in the list of the `Physics` service,
 * which `Physics::Raycast` walks.
 */
#include "engine/physics/Collider.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace zorva::engine {
namespace {

std::optional<RaycastHit> IntersectFront(const Ray& ray, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vector3 toB = b.position - a.position;
    const Vector3 toC = c.position - a.position;
    // Left at its raw length, because the divisions by `approach` cancel it. It points to the side
    // from which a, b, c run clockwise.
    const Vector3 normal = Vector3::Cross(toB, toC);
    const float approach = -Vector3::Dot(ray.direction, normal);
    // Rejects rays from behind, parallel rays and triangles without area; written as a negation,
    // it rejects NaN as well.
    if (!(approach > 0)) return std::nullopt;

    const Vector3 toOrigin = ray.origin - a.position;
    const Vector3 across = Vector3::Cross(toOrigin, ray.direction);
    const float weightB = Vector3::Dot(toC, across) / approach;
    const float weightC = -Vector3::Dot(toB, across) / approach;
    const float distance = Vector3::Dot(toOrigin, normal) / approach;
    if (weightB < 0 || weightC < 0 || weightB + weightC > 1 || distance < 0) return std::nullopt;
    // Corner a gets the remaining weight, 1 - `weightB` - `weightC`.
    const Vector4 uv = a.uv0 + (b.uv0 - a.uv0) * weightB + (c.uv0 - a.uv0) * weightC;
    return RaycastHit{.normal = normal / normal.Magnitude(), .distance = distance, .textureCoord = uv.XY()};
}

}  // namespace

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsActiveAndEnabled()) return std::nullopt;
    const Transform& pose = *GetTransform();
    const Ray local(pose.InverseTransformPoint(ray.origin), pose.InverseTransformVector(ray.direction));
    std::optional<RaycastHit> hit = local.direction == Vector3::Zero ? std::nullopt : Intersect(local);
    if (!hit) return std::nullopt;

    hit->point = pose.TransformPoint(local.GetPoint(hit->distance));
    // Measured anew in world units, since the object's scale stretches the local distance.
    hit->distance = Vector3::Distance(ray.origin, hit->point);
    const Vector3 scale = pose.GetLossyScale();
    // A normal needs the inverse scale, or it tilts off a stretched surface. Products of the other
    // two factors have the same ratios without dividing by a scale of 0: scale (2,1,1) gives
    // (1,2,2), and normal (1,1,0) becomes (1,2,0), still at right angles to the stretched edge
    // (2,-1,0).
    const Vector3 overScale(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y);
    // The sign of x * y * z. A mirrored scale makes the products above point inwards, and this
    // turns them out again.
    const float handedness = math::Sign(scale.x * overScale.x);
    const Vector3 normal = pose.TransformDirection(Vector3::Scale(hit->normal, overScale) * handedness);
    hit->normal = normal / normal.Magnitude();
    hit->collider = this;
    return hit->distance <= maxDistance ? hit : std::nullopt;
}

// The list holds bare pointers, so each entry made here relies on `OnDisable` to take it out
// before the collider goes.
void Collider::OnEnable() {
    Engine::Get<Physics>().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Engine::Get<Physics>().colliders, this);
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray) const {
    RaycastHit hit;
    if (!Bounds(center, size).IntersectRay(ray, hit.distance) || hit.distance < 0) return std::nullopt;

    // The face is the one, of those turned to the ray, whose plane the point lies nearest to.
    const Vector3 offset = ray.GetPoint(hit.distance) - center;
    float nearest = math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // The face turned to the ray lies against its direction: a ray going towards +x can enter
        // only through the -x side.
        const float side = -math::Sign(ray.direction[axis]);
        const float gap = std::abs(offset[axis] - side * std::abs(size[axis]) / 2);
        // A ray parallel to an axis can't enter through that axis's faces. On an edge, where two
        // gaps are equal, the lower axis wins.
        if (ray.direction[axis] == 0 || gap >= nearest) continue;
        nearest = gap;
        hit.normal = Vector3::Zero;
        hit.normal[axis] = side;
    }
    return hit;
}

void MeshCollider::Awake() {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // An assigned mesh takes precedence. The filter is read only here, so a later change of its
    // mesh does not reach the collider.
    if (!sharedMesh && filter) sharedMesh = filter->GetSharedMesh();
}

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& ray) const {
    if (!sharedMesh) return std::nullopt;
    const std::span<const Vertex> vertices = sharedMesh->GetVertices();
    const std::span<const uint32_t> indices = sharedMesh->GetIndices();
    std::optional<RaycastHit> nearest;
    // Tests the triangles one by one, three indices each; one or two left over at the end are
    // ignored.
    for (size_t at = 0; at + 2 < indices.size(); at += 3) {
        const auto hit =
            IntersectFront(ray, vertices[indices[at]], vertices[indices[at + 1]], vertices[indices[at + 2]]);
        if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
        nearest = hit;
        nearest->triangleIndex = static_cast<int>(at / 3);
    }
    return nearest;
}

void RaycastHit::Describe(TypeBuilder<RaycastHit>& type) {
    type.Field("point", &RaycastHit::point)
        .Field("normal", &RaycastHit::normal)
        .Field("triangleIndex", &RaycastHit::triangleIndex)
        .Field("distance", &RaycastHit::distance)
        .Field("textureCoord", &RaycastHit::textureCoord)
        .Field("collider", &RaycastHit::collider);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    // A member function pointer does not carry default arguments, so the one for `maxDistance` is
    // repeated here.
    type.Base<Behaviour>().Method("Raycast", &Collider::Raycast, {math::Infinity});
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

}  // namespace zorva::engine
