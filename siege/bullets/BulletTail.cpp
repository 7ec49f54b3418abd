/*
 * Makes and moves the mesh of a bullet's tail, two ribbons that cross along one axis. Build sets
 * up the vertices, UVs and triangles once, and Lay then rewrites nothing but positions, so Build
 * has to come first. Both rely on one vertex order: the first ribbon's 16 vertices, then the
 * second's, each from the bullet backwards.
 */
#include "siege/bullets/BulletTail.h"

#include "engine/render/MeshRenderer.h"

namespace zorva::bullet_tail {

using namespace engine;

namespace {

/// A ribbon is a pair of vertices for each slot, the bullet's first.
constexpr int RibbonVertices = 2 * SlotCount;

}  // namespace

void Build(MeshFilter& tail) {
    constexpr float Spacing = 0.05f;
    constexpr float HalfWidth = 0.05f;
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    for (const Vector3 side : {Vector3::Up, Vector3::Forward}) {
        for (int pair = 0; pair < SlotCount; ++pair) {
            const int first = static_cast<int>(positions.size());
            const Vector3 middle(-Spacing * static_cast<float>(pair), 0, 0);
            const float u = static_cast<float>(pair) / (SlotCount - 1);
            positions.insert(positions.end(), {middle + side * HalfWidth, middle - side * HalfWidth});
            uvs.insert(uvs.end(), {{u, 0}, {u, 1}});
            // The last pair starts no quad, which also keeps the two ribbons apart. Each has 7
            // quads; the first is made of triangles 0, 1, 2 and 2, 1, 3.
            if (pair + 1 < SlotCount)
                triangles.insert(triangles.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
        }
    }
    Mesh& mesh = *tail.GetMesh();
    mesh.Clear();
    mesh.SetPositions(positions);
    mesh.SetUVs(0, uvs);
    mesh.SetTriangles(triangles);
}

void Lay(MeshFilter& tail, const Trail& trail) {
    const Transform& node = *tail.GetTransform();
    const Matrix4x4 toLocal = node.GetWorldToLocalMatrix();
    const Vector3 up = node.GetUp();
    const Vector3 right = node.GetRight();
    const std::span<Vertex> vertices = tail.GetMesh()->EditVertices();
    // The highest index written below is 31, so this one check covers the whole loop.
    CheckIndex(2 * RibbonVertices - 1, vertices.size());  // A script may have changed the mesh.
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Vector3 point = toLocal.MultiplyPoint3x4(trail[slot]);
        const float halfWidth = 0.01f + 0.005f * static_cast<float>(slot);
        // The trail starts at the far end but the mesh at the bullet, so the order is reversed:
        // slot 0 goes to vertices 14 and 15, slot 7 to 0 and 1. The half width grows the same way,
        // from 0.01 to 0.045.
        const int first = RibbonVertices - 2 - 2 * slot;
        vertices[first].position = point + up * halfWidth;
        vertices[first + 1].position = point - up * halfWidth;
        vertices[RibbonVertices + first].position = point + right * halfWidth;
        vertices[RibbonVertices + first + 1].position = point - right * halfWidth;
    }
}

}  // namespace zorva::bullet_tail
